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

// The controls of a dialog variant in tab order (the buttons' order is their tab order).
std::span<const ControlSpec> dialogControls(DialogVariant variant);

}  // namespace orb7
