#include "win32/gdi_surface.h"

namespace orb7::win32 {

// One brush for the whole paint, the context's own, recoloured for each fill: nothing to
// create per pixel block and nothing left selected afterwards.
GdiSurface::GdiSurface(HDC dc)
    : dc_(dc),
      oldBrush_(SelectObject(dc, GetStockObject(DC_BRUSH))),
      oldColour_(GetDCBrushColor(dc)) {}

GdiSurface::~GdiSurface() {
    SetDCBrushColor(dc_, oldColour_);
    SelectObject(dc_, oldBrush_);
}

void GdiSurface::fillRect(const Rect& rect, Rgb colour) {
    if (rect.empty()) return;
    SetDCBrushColor(dc_, RGB(colour.r, colour.g, colour.b));
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiSurface::outlineRect(const Rect& rect, Rgb outline, Rgb interior) {
    if (rect.empty()) return;
    fillRect(rect, outline);
    fillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, interior);
}

}  // namespace orb7::win32
