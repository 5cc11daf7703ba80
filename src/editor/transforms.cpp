#include "editor/transforms.h"

#include <cstdint>

namespace orb7 {
namespace {

using Row = std::uint8_t;

template <typename F>
GlyphRows eachRow(const GlyphRows& rows, F f) {
    GlyphRows out{};
    for (std::size_t r = 0; r < out.size(); ++r) out[r] = static_cast<Row>(f(rows[r]));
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

}  // namespace orb7
