#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/bitmap_font.h"
#include "formats/format_error.h"

namespace orb7 {

struct ImportOptions {
    int rows = 0;    // 8 or 14; 0 takes them from a font of that height
    int offset = 0;  // the font's first row taken
};

struct ImportedSet {
    std::vector<std::uint8_t> bytes;  // 1024 or 2048
    std::vector<int> fromBase;        // codes the font lacks, kept from the base
};

// The rows a font gives with these options: 8 (a normal set) or 14 (an extended one).
Parsed<int> importRows(const BitmapFont& font, const ImportOptions& options);

// A set from a font of at most 8 pixels' width, its pixels from bit 7 on. Each code takes the
// glyph named U+F000 + code, codes 20h to 7Eh else the glyph of their character; the rest of
// the set is the base's, which must be of the same kind (empty: the template of that kind).
Parsed<ImportedSet> importFont(const BitmapFont& font, const ImportOptions& options,
                               std::span<const std::uint8_t> base);

}  // namespace orb7
