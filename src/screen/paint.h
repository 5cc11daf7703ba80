#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

struct Screen {
    const CharSetImage& image;
    EditState& edit;
    const DisplayMode& mode;
};

// Draws overview, magnifier, preview and selection frame into `surface`, which is clipped
// to `clip`; applies a pending magnifier click and runs change tracking on the way.
void paint(Surface& surface, const Rect& clip, const Screen& screen, Desktop& desktop);

}  // namespace orb7
