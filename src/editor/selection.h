#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Codes that cannot be edited: 00h to 04h, 20h to 24h, 5Fh, 7Fh.
bool isControlCode(int code);

// Makes `code` (0 to 127) the current character, asking first about a modified one.
// Control codes are refused with the error box.
void selectCode(EditState& state, CharSetImage& image, Desktop& desktop, int code);

}  // namespace orb7
