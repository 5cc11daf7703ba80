/*
 * Carries out the core's fills and outlines on a QPainter, and copies a QImage into the core's
 * raster.
 */
#include "qt/qt_surface.h"

#include "qt/qt_text.h"

namespace orb7::qt {
namespace {

QColor toColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void QtSurface::fillRect(const Rect& rect, Rgb colour) {
    if (!rect.empty()) painter_.fillRect(toQRect(rect), toColor(colour));
}

Raster toRaster(const QImage& image) {
    // In this format a scan line is an array of QRgb, which the cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Raster raster(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            raster.setPixel(x, y,
                            {static_cast<std::uint8_t>(qRed(line[x])),
                             static_cast<std::uint8_t>(qGreen(line[x])),
                             static_cast<std::uint8_t>(qBlue(line[x]))});
    }
    return raster;
}

void QtSurface::outlineRect(const Rect& rect, Rgb outline, Rgb interior) {
    if (rect.empty()) return;
    fillRect(rect, outline);
    // The outline is what remains of the first fill: 0 to 10 leaves 1 to 9 for the interior. At a
    // width of 2 the interior is empty and fillRect skips it.
    fillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, interior);
}

}  // namespace orb7::qt
