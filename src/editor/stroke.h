#pragma once

#include <vector>

#include "editor/editing.h"
#include "platform/geometry.h"

namespace orb7 {

// The magnifier squares under the pixel line from `from` to `to`, both ends included, in
// the order the pointer meets them and each once. Pixels outside the magnifier add
// nothing, so a move that leaves the magnifier and comes back gives the squares on both
// sides. Fast moves come as far-apart points; the line fills what lies between.
std::vector<Square> squaresAlong(Point from, Point to);

}  // namespace orb7
