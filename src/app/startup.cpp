/*
 * Turns the command line into start options and picks the dialog variant for the desktop font.
 */
#include "app/startup.h"

#include <algorithm>
#include <vector>

#include "charset/templates.h"

namespace orb7 {

// Switches are found anywhere in the text, so "/G/E" sets both, but case matters and "/g" is
// ignored.
StartOptions parseSwitches(std::string_view argument) {
    StartOptions options;
    options.green = argument.find("/G") != std::string_view::npos;
    options.inverse = argument.find("/I") != std::string_view::npos;
    options.startTemplate = std::string(
        argument.find("/E") != std::string_view::npos ? kExtendedTemplate : kStandardTemplate);
    return options;
}

// Returns the argument after the program name. From `prog "a b" c` the space inside the quotes is
// replaced by the marker, the split yields `prog` and the quoted part, and the result is `a b`. An
// odd number of quotes or a missing argument gives an empty string.
std::string firstArgument(std::string_view commandLine) {
    constexpr char kProtected = '\xFE';
    if (std::count(commandLine.begin(), commandLine.end(), '"') % 2 != 0) return {};

    std::string work(commandLine);
    std::replace(work.begin(), work.end(), '\t', ' ');
    bool quoted = false;
    for (char& c : work) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted && c == ' ')
            c = kProtected;
    }

    // These views point into `work`, which must not change from here on.
    std::vector<std::string_view> arguments;
    std::string_view rest(work);
    while (!rest.empty()) {
        const auto start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const auto end = std::min(rest.find(' '), rest.size());
        arguments.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
        if (arguments.size() == 2) break;
    }
    if (arguments.size() < 2) return {};

    std::string result;
    for (char c : arguments[1]) {
        if (c == '"') continue;
        result.push_back(c == kProtected ? ' ' : c);
    }
    return result;
}

// A height of 16 still gives Small, 17 gives Large.
DialogVariant chooseDialogVariant(int desktopFontHeight) {
    return desktopFontHeight <= 16 ? DialogVariant::Small : DialogVariant::Large;
}

}  // namespace orb7
