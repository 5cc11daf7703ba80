#pragma once

#include <cstdint>
#include <span>

#include "formats/bitmap_font.h"
#include "formats/format_error.h"

namespace orb7 {

// A font file of any kind the importer knows, told by its first bytes: PSF 1 or 2, BDF or
// a PNG sheet, each also compressed with gzip.
Parsed<BitmapFont> readFont(std::span<const std::uint8_t> bytes);

}  // namespace orb7
