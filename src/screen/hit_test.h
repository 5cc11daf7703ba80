#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace orb7 {

// The code under a point of the overview, or nothing.
std::optional<int> hitOverview(Point p);

struct Square {
    int column = 0;  // 0 to 7, 0 leftmost
    int row = 0;     // 0 to 13
    friend bool operator==(const Square&, const Square&) = default;
};

// The magnifier square under a point, or nothing.
std::optional<Square> hitMagnifier(Point p);

// The magnifier squares under the pixel line from `from` to `to`, both ends included, in
// the order the pointer meets them and each once. Pixels outside the magnifier add
// nothing, so a move that leaves the magnifier and comes back gives the squares on both
// sides. Fast moves come as far-apart points; the line fills what lies between.
std::vector<Square> squaresAlong(Point from, Point to);

}  // namespace orb7
