#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// The "Extras" menu: carries out `id` if it is one of its commands; false for any other id.
bool extrasCommand(int id, CharSetImage& image, EditState& edit, Desktop& desktop);

// Each item enabled where it applies: everything needs a set, splitting an extended one.
void enableExtras(const CharSetImage& image, Desktop& desktop);

}  // namespace orb7
