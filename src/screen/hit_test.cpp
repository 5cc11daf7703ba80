#include "screen/hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "platform/mul_div.h"
#include "screen/layout.h"

namespace orb7 {

std::optional<int> hitOverview(Point p) {
    if (!kOverviewHitArea.contains(p)) return std::nullopt;
    // The margins round to one cell beyond the grid; they belong to the outer cells.
    const int column =
        std::clamp(mulDiv(p.x - kOverviewHitOrigin.x, 1, kCellPitchX), 0, kCellsPerRow - 1);
    const int row = std::clamp(mulDiv(p.y - kOverviewHitOrigin.y, 1, kCellPitchY), 0,
                               kCodeCount / kCellsPerRow - 1);
    return row * kCellsPerRow + column;
}

std::optional<Square> hitMagnifier(Point p) {
    if (!kMagnifierHitArea.contains(p)) return std::nullopt;
    // Within the area the rounding stays inside columns 0-7 and rows 0-13.
    return Square{mulDiv(p.x - kMagnifierHitOrigin.x, 1, kSquarePitch),
                  mulDiv(p.y - kMagnifierHitOrigin.y, 1, kSquarePitch)};
}

std::vector<Square> squaresAlong(Point from, Point to) {
    std::vector<Square> squares;
    // Every pixel of the line goes through the same hit test as a click, so a stroke and a
    // click agree on every square's edges. Both coordinates move monotonically, so a square
    // once left is never met again.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    for (;;) {
        if (const auto square = hitMagnifier(p);
            square && (squares.empty() || squares.back() != *square))
            squares.push_back(*square);
        if (p == to) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
    return squares;
}

}  // namespace orb7
