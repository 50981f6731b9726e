#include "core/BodyTableChecks.h"
#include "core/UserText.h"
#include "RecordingSink.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

struct ArgumentsCase {
    const char *text;
    std::initializer_list<std::string_view> arguments;
    const char *expected;
};

TEST(UserText, WithArgumentsPutsEachArgumentAtItsMarkerWhereverTheTranslationPutsIt)
{
    const ArgumentsCase cases[] = {
        {"%1 of %2 is not a valid number.", {"Mass", "Earth"}, "Mass of Earth is not a valid number."},
        {"Die %2 von %1 ist keine Zahl.", {"Earth", "Masse"}, "Die Masse von Earth ist keine Zahl."},
        {"%1 and %1", {"x"}, "x and x"},
        // An argument holding a marker stays as it is: a body may be named "%2".
        {"%1 - %2", {"%2", "Moon"}, "%2 - Moon"},
        // A marker without an argument, a lone "%" and "%0" are plain text.
        {"%1 %3 100 % %0", {"a", "b"}, "a %3 100 % %0"},
        {"ends with %", {}, "ends with %"},
    };
    for (const ArgumentsCase &c : cases)
        EXPECT_EQ(WithArguments(c.text, c.arguments), c.expected) << c.text;
}

// The hook a program installs reaches a real message of core; removing it brings the English back.
TEST(UserText, AnInstalledTranslatorTranslatesCoreMessagesAndAnEmptyOneRestoresEnglish)
{
    const std::map<std::pair<std::string, std::string>, std::string> german{
        {{"BodyChecks", "%1 of %2 is not a valid number."}, "%1 von %2 ist keine gültige Zahl."},
        {{"BodyChecks", "Mass"}, "Masse"}};
    InstallTextTranslator([&](const char *context, const char *source) {
        const auto found = german.find({context, source});
        return found == german.end() ? std::string(source) : found->second;
    });
    TCelObjData earth;
    earth.aName = "Earth";
    earth.aMass = "heavy";
    RecordingSink sink;
    EXPECT_FALSE(GridDataOK({earth}, NumberLocale::point()));
    EXPECT_EQ(sink.only(), "Masse von Earth ist keine gültige Zahl.");

    InstallTextTranslator({});
    sink.messages.clear();
    EXPECT_FALSE(GridDataOK({earth}, NumberLocale::point()));
    EXPECT_EQ(sink.only(), "Mass of Earth is not a valid number.");
}

} // namespace
