#pragma once

#include <span>
#include <string_view>

#include "app/startup.h"

namespace orb7 {

enum class ControlKind {
    Line,  // a group box without text, drawn as a line
    Label,
    Frame,  // a black frame
    CodeField,
    Button,
    DefaultButton,
    ListBox,
    GroupBox,
    Picture,  // the portrait, at its own size
    Link,     // a text that reports clicks and changes colour under the pointer
};

// One control of a dialog, placed in dialog units.
struct ControlSpec {
    ControlKind kind;
    int id;  // 0 for none
    std::string_view text;
    int x, y, width, height;
};

// The controls of a dialog variant in tab order (the buttons' order is their tab order).
std::span<const ControlSpec> dialogControls(DialogVariant variant);

// A dialog as its template describes it; sizes in dialog units of its font.
struct DialogSpec {
    std::string_view name;
    std::string_view caption;
    std::string_view fontFace;
    int fontPoints;
    int width, height;
    std::span<const ControlSpec> controls;  // in tab order
};

// ZGDialogK or ZGDialogG.
DialogSpec mainDialog(DialogVariant variant);
// The help list, "Infodialog"; its lines are added when it opens.
DialogSpec helpDialog();
// "Autor": title, mail link, download field and portrait.
DialogSpec authorDialog();

}  // namespace orb7
