/*
 * Mirrors and turns a character's rows by building a changed copy, so the input is left as it was.
 * Rows outside the part being changed are carried over from the input.
 */
#include "editor/flips.h"

#include <algorithm>

#include "screen/layout.h"

namespace orb7 {
namespace {

std::uint8_t reversedBits(std::uint8_t row) {
    std::uint8_t out = 0;
    // Column 0 is bit 7 in a row and lands on bit 0 here, so 0xC0 becomes 0x03.
    for (int column = 0; column < kGlyphColumns; ++column)
        if (dotLit(row, column)) out = static_cast<std::uint8_t>(out | (1u << column));
    return out;
}

}  // namespace

GlyphRows flippedLeftRight(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    for (int r = 0; r < activeRows(extended); ++r)
        out[static_cast<std::size_t>(r)] = reversedBits(rows[static_cast<std::size_t>(r)]);
    return out;
}

GlyphRows flippedTopBottom(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    std::reverse(out.begin(), out.begin() + activeRows(extended));
    return out;
}

GlyphRows rotatedClockwise(const GlyphRows& rows) {
    GlyphRows out = rows;
    // Dot (column c, row r) of the result is dot (column r, row 7 - c) of the original.
    for (int r = 0; r < kNormalRows; ++r) {
        std::uint8_t row = 0;
        // For r = 0 and column = 7 this reads row 0, column 0: the top left dot moves to the top
        // right.
        for (int column = 0; column < kGlyphColumns; ++column)
            if (dotLit(rows[static_cast<std::size_t>(kNormalRows - 1 - column)], r))
                row = static_cast<std::uint8_t>(row | (0x80u >> column));
        out[static_cast<std::size_t>(r)] = row;
    }
    return out;
}

}  // namespace orb7
