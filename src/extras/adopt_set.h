#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Replaces the set by 1024 or 2048 bytes that came from no set file (an imported font, two
// EPROM halves): it is held like a template, read-only, so that nothing is ever written
// back to where it came from; "in Datei speichern unter..." makes it a file set. Shows its
// name and kind and the current code's rows.
void adoptSet(CharSetImage& image, EditState& edit, Desktop& desktop,
              std::span<const std::uint8_t> bytes, const std::string& name);

// Codes in ascending order as "00h...1Fh, 7Fh": runs of two or more as a range.
std::string codeRanges(const std::vector<int>& codes);

}  // namespace orb7
