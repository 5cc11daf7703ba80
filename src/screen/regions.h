#pragma once

#include "platform/dialog_units.h"
#include "platform/geometry.h"

namespace orb7 {

// The client area: 520 x 240 dialog units.
inline constexpr int kClientWidth = unitsToPixelsX(520);
inline constexpr int kClientHeight = unitsToPixelsY(240);
// Right edges of the first two status fields, in window pixels.
inline constexpr int kStatusFieldEdges[2] = {420, 525};

// The regions that commands invalidate.
inline constexpr Rect kWholeWindow{0, 0, kClientWidth, kClientHeight};
inline constexpr Rect kOverviewRegion{55, 40, 385, 309};
inline constexpr Rect kMagnifierRegionNormal{390, 40, 700, 199};
inline constexpr Rect kMagnifierRegionExtended{390, 40, 700, 320};

constexpr Rect magnifierRegion(bool extended) {
    return extended ? kMagnifierRegionExtended : kMagnifierRegionNormal;
}

}  // namespace orb7
