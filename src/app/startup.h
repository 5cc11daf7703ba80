#pragma once

#include <string>
#include <string_view>

namespace orb7 {

enum class DialogVariant { Small, Large };  // ZGDialogK, ZGDialogG

struct StartOptions {
    bool green = false;
    bool inverse = false;
    std::string startTemplate = "Vorlage_ZG1";  // Vorlage_ZG2 with /E
};

// The switches /G, /I and /E, each found anywhere in the argument, case-sensitive.
StartOptions parseSwitches(std::string_view argument);

// The first argument after the program name of a raw command line, or "" (an odd number
// of double quotes yields "").
std::string firstArgument(std::string_view commandLine);

// Small system fonts (16 pixels or less) get ZGDialogK, larger ones ZGDialogG.
DialogVariant chooseDialogVariant(int desktopFontHeight);

}  // namespace orb7
