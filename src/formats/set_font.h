#pragma once

#include <cstdint>
#include <span>

#include "formats/bitmap_font.h"

namespace orb7 {

// A set as a font of 128 glyphs of 8 × 8 or 8 × 14 pixels. Codes 20h to 7Eh are named by
// their character, every code also by U+F000 + code, so that codes without a character of
// their own come back on import; an extended set carries its bytes 0700h to 07FFh.
// Expects 1024 or 2048 bytes.
BitmapFont fontFromSet(std::span<const std::uint8_t> set);

}  // namespace orb7
