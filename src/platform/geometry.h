/*
 * Plain values for pixel positions, half-open rectangles and colours, with the overlap and
 * clipping arithmetic that drawing builds on.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace orb7 {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Client pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // The empty checks matter: {5, 5, 5, 5} would pass the four comparisons against {0, 0, 10,
    // 10}.
    constexpr bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    // Disjoint inputs give an inverted rectangle, not a zeroed one: spans 0..2 and 5..8 yield left
    // 5, right 2. Test empty() before using width() or height().
    constexpr Rect intersected(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace orb7
