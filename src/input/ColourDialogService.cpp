#include "input/ColourDialogService.h"

#include <QColorDialog>

namespace {

// The platform's modal colour dialog.
class DialogColourService : public ColourDialogService {
public:
    std::optional<QColor> pickColour(const QColor &initial, QWidget *parent) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }
};

}  // namespace

ColourDialogService &ColourDialogService::platformDefault()
{
    static DialogColourService dialog;
    return dialog;
}
