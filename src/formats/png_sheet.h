#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/bitmap_font.h"
#include "formats/format_error.h"

namespace orb7 {

inline constexpr int kSheetColumns = 16;
inline constexpr int kSheetRows = 8;
inline constexpr int kMaxScale = 16;

bool isPng(std::span<const std::uint8_t> bytes);

// A sheet of 16 × 8 cells of 8 pixels' width in code order, each dot `scale` pixels square:
// 1 bit, lit dots white on black. A font carrying bytes 0700h to 07FFh keeps them in a
// text chunk. Needs at least 128 glyphs of at most 8 pixels; `scale` is 1 to kMaxScale.
Parsed<std::vector<std::uint8_t>> writePngSheet(const BitmapFont& font, int scale);

// Any PNG 128·n pixels wide and a multiple of 8·n high; a dot is lit where the middle of
// its n × n square is bright. The 128 cells stand for codes 00h to 7Fh.
Parsed<BitmapFont> readPngSheet(std::span<const std::uint8_t> bytes);

}  // namespace orb7
