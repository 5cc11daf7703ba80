#include "screen/hit_test.h"

#include <algorithm>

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

}  // namespace orb7
