#pragma once

#include <algorithm>
#include <cassert>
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
    // Segments are horizontal or vertical; a single point lights that pixel. Drawn as
    // 1-pixel rectangles, which stay one logical pixel wide on a scaled screen, where a pen
    // would be one device pixel.
    void polyline(std::span<const Point> points, Rgb colour) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            assert(points[i - 1].x == points[i].x || points[i - 1].y == points[i].y);
            fillRect(segmentPixels(points[i - 1], points[i]), colour);
        }
        if (points.size() == 1) fillRect(segmentPixels(points[0], points[0]), colour);
    }

  private:
    static constexpr Rect segmentPixels(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                std::max(a.y, b.y) + 1};
    }
};

}  // namespace orb7
