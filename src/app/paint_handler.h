#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

// The window's paint event, while a set is loaded: a magnifier click waiting for it is
// carried out, the screen drawn, the commit and undo buttons and the items of "Bearbeiten"
// brought in step with the rows, the image size shown in status field 1, and an open test
// text window told to follow.
void handlePaint(Surface& surface, const Rect& clip, const CharSetImage& image, EditState& edit,
                 const DisplayMode& mode, Desktop& desktop);

}  // namespace orb7
