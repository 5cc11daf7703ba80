#include "qt/qt_surface.h"

#include <algorithm>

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

void QtSurface::polyline(std::span<const Point> points, Rgb colour) {
    // Axis-parallel segments become 1-pixel rectangles, which stay exactly one logical
    // pixel wide on a scaled screen; a cosmetic pen would be one device pixel.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1], b = points[i];
        if (a.x == b.x || a.y == b.y) {
            fillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                      std::max(a.y, b.y) + 1},
                     colour);
        } else {
            painter_.setPen(QPen(toColor(colour), 1));
            painter_.drawLine(a.x, a.y, b.x, b.y);
        }
    }
    if (points.size() == 1)
        fillRect({points[0].x, points[0].y, points[0].x + 1, points[0].y + 1}, colour);
}

}  // namespace orb7::qt
