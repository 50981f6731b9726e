#include "app/dialogs/ShownNumber.h"

#include "core/StringRoutines.h"

bool ShownNumber::read(const std::string &typed, double &value, NumberLocale locale) const
{
    if (typed == text) {
        value = exact;
        return true;
    }
    return TryTextToFloat(typed, value, locale);
}
