#pragma once

#include <span>
#include <string_view>

namespace orb7 {

struct MenuEntry {
    int id;  // 0 for a separator
    std::string_view text;
    bool checkable = false;  // carries a check mark that the program sets
};

struct MenuSpec {
    std::string_view title;  // with its mnemonic
    int id;                  // a command of the menu bar itself, else 0
    std::span<const MenuEntry> entries;
};

// Menu 200: the pull-down menus and the two commands of the bar itself, in order.
std::span<const MenuSpec> mainMenu();

}  // namespace orb7
