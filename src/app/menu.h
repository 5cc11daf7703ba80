#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orb7 {

struct MenuEntry {
    int id;  // 0 for a separator
    std::string_view text;
    bool checkable = false;  // carries a check mark that the program sets
    // Key combinations in portable form ("Ctrl+Shift+Z"), the first one shown in the menu.
    std::array<std::string_view, 2> shortcuts{};
};

struct MenuSpec {
    std::string_view title;  // with its mnemonic
    int id;                  // a command of the menu bar itself, else 0
    std::span<const MenuEntry> entries;
};

// Menu 200: the pull-down menus and the two commands of the bar itself, in order.
std::span<const MenuSpec> mainMenu();

// Commands on keys of the whole window that no menu shows.
struct Shortcut {
    int id;
    std::string_view keys;  // portable form, as in MenuEntry
};
std::span<const Shortcut> windowShortcuts();

}  // namespace orb7
