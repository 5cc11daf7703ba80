#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

// The window's paint event, while a set is loaded: a magnifier click waiting for it is
// carried out, the screen drawn, the commit and undo buttons brought in step with the rows,
// and the image size shown in status field 1.
void handlePaint(Surface& surface, const Rect& clip, const CharSetImage& image, EditState& edit,
                 const DisplayMode& mode, Desktop& desktop);

}  // namespace orb7
