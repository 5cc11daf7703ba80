#pragma once

#include <algorithm>
#include <span>

#include "platform/geometry.h"

namespace orb7 {

// Drawing in client pixels. Every call is clipped to the region being painted.
class Surface {
  public:
    virtual ~Surface() = default;

    // Fills every pixel of the rectangle (right and bottom exclusive).
    virtual void fillRect(const Rect& rect, Rgb colour) = 0;

    // A 1-pixel outline on the outermost pixels of the rectangle, the inside filled.
    virtual void outlineRect(const Rect& rect, Rgb outline, Rgb interior) = 0;

    // Lights every pixel of each segment between consecutive points, both ends included.
    // Segments are horizontal or vertical; a single point lights that pixel.
    virtual void polyline(std::span<const Point> points, Rgb colour) = 0;
};

// The pixels of the horizontal or vertical segment from `a` to `b`, both ends included.
constexpr Rect segmentPixels(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

}  // namespace orb7
