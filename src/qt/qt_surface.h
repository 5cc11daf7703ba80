#pragma once

#include <QImage>
#include <QPainter>

#include "platform/raster.h"
#include "platform/surface.h"

namespace orb7::qt {

// The core's drawing calls on a QPainter, in logical pixels.
class QtSurface final : public Surface {
  public:
    explicit QtSurface(QPainter& painter) : painter_(painter) {}

    void fillRect(const Rect& rect, Rgb colour) override;
    void outlineRect(const Rect& rect, Rgb outline, Rgb interior) override;

  private:
    QPainter& painter_;
};

// The pixels of a Qt image as the core holds them.
Raster toRaster(const QImage& image);

}  // namespace orb7::qt
