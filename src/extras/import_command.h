#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// "Schrift importieren...": a PSF, BDF or PNG font of 8 or 14 rows becomes the set, the
// codes it lacks taken from the template of its height; a box sums up which those were.
// True when the set was replaced.
bool importFontFile(CharSetImage& image, EditState& edit, Desktop& desktop);

}  // namespace orb7
