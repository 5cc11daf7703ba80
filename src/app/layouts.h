#pragma once

#include <span>
#include <string_view>

#include "app/startup.h"

namespace orb7 {

enum class ControlKind { Line, Label, Frame, CodeField, Button };

// One control of the main window, placed in dialog units.
struct ControlSpec {
    ControlKind kind;
    int id;  // 0 for none
    std::string_view text;
    int x, y, width, height;
};

// The controls of a layout in tab order (the buttons' order is their tab order).
std::span<const ControlSpec> layoutControls(Layout layout);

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
