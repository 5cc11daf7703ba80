#pragma once

#include "platform/geometry.h"
#include "platform/mul_div.h"

namespace orb7 {

// Dialog units of MS Sans Serif 8 pt at 96 dpi (base units 6 x 13): one unit is 1.5
// pixels across and 1.625 pixels down, which keeps the controls on the pixel layout.
inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

constexpr int unitsToPixelsX(int units) { return mulDiv(units, kBaseUnitX, 4); }
constexpr int unitsToPixelsY(int units) { return mulDiv(units, kBaseUnitY, 8); }

// A control rectangle given as x, y, width, height in dialog units. Position and size are
// rounded each on its own, as the Windows dialog manager does, so that every front end puts
// a control on the same pixels.
constexpr Rect unitsToPixels(int x, int y, int width, int height) {
    const int left = unitsToPixelsX(x);
    const int top = unitsToPixelsY(y);
    return {left, top, left + unitsToPixelsX(width), top + unitsToPixelsY(height)};
}

}  // namespace orb7
