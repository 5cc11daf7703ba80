#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "screen/layout.h"

namespace orb7 {

// One row of a glyph at twice its size, a single block for each run of lit dots.
inline void drawLitDots(Surface& surface, Point origin, int row, std::uint8_t bits, Rgb colour) {
    for (int column = 0; column < kGlyphColumns;) {
        if (!dotLit(bits, column)) {
            ++column;
            continue;
        }
        int end = column + 1;
        while (end < kGlyphColumns && dotLit(bits, end)) ++end;
        const Rect first = dotRect(origin, column, row);
        surface.fillRect({first.left, first.top, dotRect(origin, end - 1, row).right, first.bottom},
                         colour);
        column = end;
    }
}

}  // namespace orb7
