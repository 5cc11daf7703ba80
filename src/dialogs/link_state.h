#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace orb7 {

// The two clickable fields of the author dialog.
enum class LinkField { Mail, Download };

// One hover flag for both link fields of every author dialog. The caller owns it for the
// life of the program, so it keeps its value from one opening of the dialog to the next.
struct LinkState {
    bool hover = false;
};

struct LinkEvent {
    // Deactivated: the dialog stopped being the active window.
    enum class Kind { MouseMove, LeftButtonUp, Deactivated };
    Kind kind = Kind::MouseMove;
    LinkField field = LinkField::Mail;
    Point pointer;              // same coordinates as fieldRect
    Rect fieldRect;             // the field's window rectangle
    bool dialogActive = false;  // the author dialog is the active window
    bool captured = false;      // the mouse is captured right now
};

// What the windowing side has to do, in order.
struct LinkEffect {
    enum class Kind { Capture, Release, Repaint, HandCursor, OpenUrl };
    Kind kind = Kind::Repaint;
    LinkField field = LinkField::Mail;
    std::string url;  // OpenUrl only
    friend bool operator==(const LinkEffect&, const LinkEffect&) = default;
};

// The text colour of both fields: blue, black while hovered.
Rgb linkColour(const LinkState& state);

// Feeds one mouse event of a link field through the hover logic.
std::vector<LinkEffect> linkProcedure(LinkState& state, const LinkEvent& event);

}  // namespace orb7
