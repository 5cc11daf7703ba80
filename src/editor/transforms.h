#pragma once

#include "charset/image.h"

namespace orb7 {

// Whole-character transforms. Vertical shifts move only the rows the kind of set uses.
GlyphRows shiftedLeft(const GlyphRows& rows);
GlyphRows shiftedRight(const GlyphRows& rows);
GlyphRows shiftedUp(const GlyphRows& rows, bool extended);
GlyphRows shiftedDown(const GlyphRows& rows, bool extended);
GlyphRows inverted(const GlyphRows& rows);
GlyphRows allSet();

// Mirror images and the quarter turn, over the rows the kind of set uses; the other rows
// stay as they are.
GlyphRows flippedLeftRight(const GlyphRows& rows, bool extended);
GlyphRows flippedTopBottom(const GlyphRows& rows, bool extended);

// A quarter turn clockwise: the top row becomes the right column. Only a square character
// can turn, so this is for the normal set's 8 x 8 only.
GlyphRows rotatedClockwise(const GlyphRows& rows);

}  // namespace orb7
