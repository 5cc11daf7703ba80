#pragma once

#include <windows.h>

#include "platform/surface.h"

namespace orb7::win32 {

// The core's drawing on a device context, in client pixels. The clipping is the context's
// own: BeginPaint limits it to the region being painted.
class GdiSurface final : public Surface {
  public:
    explicit GdiSurface(HDC dc);
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    void fillRect(const Rect& rect, Rgb colour) override;
    void outlineRect(const Rect& rect, Rgb outline, Rgb interior) override;

  private:
    HDC dc_;
    HGDIOBJ oldBrush_;
    COLORREF oldColour_;
};

}  // namespace orb7::win32
