#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/bitmap_font.h"
#include "formats/format_error.h"

namespace orb7 {

bool isBdf(std::span<const std::uint8_t> bytes);

// Glyph Bitmap Distribution Format 2.1. The cell is the font's bounding box, as high as
// its ascent and descent; each glyph is placed in it by its own box, and a glyph reaching
// out of the cell is refused. Encodings count as Unicode.
Parsed<BitmapFont> readBdf(std::span<const std::uint8_t> text);

// One character a glyph, encoded by the lowest character that names it.
std::string writeBdf(const BitmapFont& font, std::string_view family);

}  // namespace orb7
