#pragma once
#include <array>
#include <cstdint>

namespace orb7 {
// Rows 0 to 7 of one glyph of the standard set; bit 7 is the leftmost pixel, 1 is lit.
using Glyph8 = std::array<std::uint8_t, 8>;
// Codes 00h to 7Fh of the built-in standard set.
extern const std::array<Glyph8, 128> kStandardGlyphs;
}  // namespace orb7
