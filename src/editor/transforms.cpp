#include "editor/transforms.h"

#include <algorithm>
#include <cstdint>

#include "screen/layout.h"

namespace orb7 {
namespace {

using Row = std::uint8_t;

template <typename F>
GlyphRows eachRow(const GlyphRows& rows, F f) {
    GlyphRows out{};
    for (std::size_t r = 0; r < out.size(); ++r) out[r] = static_cast<Row>(f(rows[r]));
    return out;
}

std::uint8_t reversedBits(std::uint8_t row) {
    std::uint8_t out = 0;
    for (int column = 0; column < kGlyphColumns; ++column)
        if (dotLit(row, column)) out = static_cast<std::uint8_t>(out | (1u << column));
    return out;
}

}  // namespace

GlyphRows shiftedLeft(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return b << 1; });
}

GlyphRows shiftedRight(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return b >> 1; });
}

// Row by row from the top, so each row is read before it is overwritten. In the normal set
// rows 8 to 13 are not part of the character and stay as they are.
GlyphRows shiftedUp(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    const int last = activeRows(extended) - 1;
    for (int r = 0; r < last; ++r)
        out[static_cast<std::size_t>(r)] = out[static_cast<std::size_t>(r + 1)];
    out[static_cast<std::size_t>(last)] = 0;
    return out;
}

GlyphRows shiftedDown(const GlyphRows& rows, bool extended) {
    GlyphRows out = rows;
    for (int r = activeRows(extended) - 1; r > 0; --r)
        out[static_cast<std::size_t>(r)] = out[static_cast<std::size_t>(r - 1)];
    out[0] = 0;
    return out;
}

GlyphRows inverted(const GlyphRows& rows) {
    return eachRow(rows, [](Row b) { return ~b; });
}

GlyphRows allSet() {
    GlyphRows rows;
    rows.fill(0xFF);
    return rows;
}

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
        for (int column = 0; column < kGlyphColumns; ++column)
            if (dotLit(rows[static_cast<std::size_t>(kNormalRows - 1 - column)], r))
                row = static_cast<std::uint8_t>(row | (0x80u >> column));
        out[static_cast<std::size_t>(r)] = row;
    }
    return out;
}

}  // namespace orb7
