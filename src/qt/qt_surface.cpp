#include "qt/qt_surface.h"

#include <cassert>

#include "qt/qt_text.h"

namespace orb7::qt {
namespace {

QColor toColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void QtSurface::fillRect(const Rect& rect, Rgb colour) {
    if (!rect.empty()) painter_.fillRect(toQRect(rect), toColor(colour));
}

void QtSurface::outlineRect(const Rect& rect, Rgb outline, Rgb interior) {
    if (rect.empty()) return;
    fillRect(rect, outline);
    fillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, interior);
}

// Segments become 1-pixel rectangles, which stay exactly one logical pixel wide on a scaled
// screen; a cosmetic pen would be one device pixel. No pen is ever set on the painter.
void QtSurface::polyline(std::span<const Point> points, Rgb colour) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        assert(points[i - 1].x == points[i].x || points[i - 1].y == points[i].y);
        fillRect(segmentPixels(points[i - 1], points[i]), colour);
    }
    if (points.size() == 1) fillRect(segmentPixels(points[0], points[0]), colour);
}

}  // namespace orb7::qt
