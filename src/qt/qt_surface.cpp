#include "qt/qt_surface.h"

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

}  // namespace orb7::qt
