#include "editor/stroke.h"

#include <cstdlib>

namespace orb7 {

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
