#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/bitmap_font.h"
#include "formats/format_error.h"

namespace orb7 {

bool isPsf1(std::span<const std::uint8_t> bytes);
bool isPsf2(std::span<const std::uint8_t> bytes);

// PSF 1 or 2 (uncompressed), with its Unicode table if it has one; without one, glyph n
// stands for character n. Sequences of several characters in the table name no glyph.
Parsed<BitmapFont> readPsf(std::span<const std::uint8_t> bytes);

// PSF 2 with a Unicode table. The console takes 256 or 512 glyphs, so a smaller font is
// padded with empty, unnamed glyphs.
std::vector<std::uint8_t> writePsf2(const BitmapFont& font);

}  // namespace orb7
