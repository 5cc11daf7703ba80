#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// The pointer moved to `p` with the stroke's button still held: every magnifier square on
// the line from the last position is set or cleared, and the magnifier repainted if that
// changed anything. Outside the magnifier nothing happens, but the stroke goes on. Rows
// the kind of set does not use are left alone. Without a stroke nothing happens.
void dragTo(EditState& state, const CharSetImage& image, Desktop& desktop, Point p);

// The button was let go (or is no longer held).
void endDrag(EditState& state);

}  // namespace orb7
