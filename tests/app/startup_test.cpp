/*
 * Checks the functions that turn the command line and the font height into start settings.
 * firstArgument cuts one argument out of the whole line, parseSwitches searches such an argument
 * for switches, and chooseDialogVariant picks the layout by size.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <string>

namespace orb7 {
namespace {

TEST(ParseSwitches, EachSwitchAnywhereAndCaseSensitive) {
    struct Case {
        const char* argument;
        bool green, inverse, extended;
    };
    const Case cases[] = {
        {"", false, false, false},       {"/E", false, false, true},   {"/G/I/E", true, true, true},
        {"/", false, false, false},      {"G", false, false, false},   {"/G/", true, false, false},
        {"/g", false, false, false},     {"/G /I", true, true, false}, {"x/Iy", false, true, false},
        {"/e/i/g", false, false, false}, {"/E/E", false, false, true}, {"//G", true, false, false},
    };
    // A switch counts wherever its two characters stand, so x/Iy turns inverse on and //G turns
    // green on. /E shows only in the template name it selects.
    for (const auto& c : cases) {
        const auto options = parseSwitches(c.argument);
        EXPECT_EQ(options.green, c.green) << c.argument;
        EXPECT_EQ(options.inverse, c.inverse) << c.argument;
        EXPECT_EQ(options.startTemplate, c.extended ? "Vorlage_ZG2" : "Vorlage_ZG1") << c.argument;
    }
}

TEST(FirstArgument, SplitsLikeTheCommandLine) {
    struct Case {
        std::string line;
        std::string argument;
    };
    // Quotes are removed but protect the blanks between them: a"b c"d e gives ab cd, and e is
    // already the next argument. The literal with FEh is written in two parts because b is a hex
    // digit and would be read into the escape.
    const Case cases[] = {
        {"orb7zg.exe", ""},
        {"orb7zg.exe   ", ""},
        {"orb7zg.exe /G", "/G"},
        {"   orb7zg.exe\t\t/G/I/E  more", "/G/I/E"},
        {"orb7zg.exe /G /I", "/G"},
        {"orb7zg.exe \"/G /I\"", "/G /I"},
        {"\"C:\\Program Files\\orb7zg.exe\" /E", "/E"},
        {"orb7zg.exe \"/G /I", ""},  // odd number of quotes
        {"orb7zg.exe /G \"", ""},
        {"orb7zg.exe a\"b c\"d e", "ab cd"},
        {"orb7zg.exe \"\"", ""},
        {"orb7zg.exe \"a\tb\"", "a b"},  // a tab inside quotes is a protected blank
        {"orb7zg.exe a\xFE"
         "b",
         "a b"},  // a stray FEh comes out as a blank
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(firstArgument(c.line), c.argument) << c.line;
}

TEST(FirstArgument, LongCommandLinesAreNotCut) {
    const std::string longArgument(5000, 'x');
    EXPECT_EQ(firstArgument("orb7zg " + longArgument + "/E"), longArgument + "/E");
}

TEST(ChooseLayout, SixteenPixelsIsTheLastSmallFont) {
    EXPECT_EQ(chooseDialogVariant(8), DialogVariant::Small);
    EXPECT_EQ(chooseDialogVariant(16), DialogVariant::Small);
    EXPECT_EQ(chooseDialogVariant(17), DialogVariant::Large);
    EXPECT_EQ(chooseDialogVariant(40), DialogVariant::Large);
}

}  // namespace
}  // namespace orb7
