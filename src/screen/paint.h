#pragma once

#include "charset/image.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

// What the window shows: the set in the overview, the rows being edited in magnifier and
// preview, and the frame around the current code.
struct Screen {
    const CharSetImage& image;
    const GlyphRows& rows;
    int currentCode;
    const DisplayMode& mode;
};

// Draws overview, magnifier, preview and selection frame into `surface`, which is clipped
// to `clip`. Nothing is drawn without a set; nothing but the surface is changed.
void paint(Surface& surface, const Rect& clip, const Screen& screen);

}  // namespace orb7
