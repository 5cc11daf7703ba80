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

}  // namespace orb7
