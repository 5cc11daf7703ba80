#pragma once

#include <string>

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// "Prüfsummen...": the 16-bit byte sum, the 32-bit sum and the CRC-32 of the set's bytes as
// its file holds them, and a word where the figures do not hold what the user sees: a change
// of the current character not yet committed, a commit that could not be written.
std::string checksumText(const CharSetImage& image, const EditState& edit);
void showChecksums(const CharSetImage& image, const EditState& edit, Desktop& desktop);

}  // namespace orb7
