#pragma once

#include <optional>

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

}  // namespace orb7
