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

// A control rectangle given as x, y, width, height in dialog units.
constexpr Rect unitsToPixels(int x, int y, int width, int height) {
    return {unitsToPixelsX(x), unitsToPixelsY(y), unitsToPixelsX(x + width),
            unitsToPixelsY(y + height)};
}

}  // namespace orb7
