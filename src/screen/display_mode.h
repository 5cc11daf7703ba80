#pragma once

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace orb7 {

inline constexpr Rgb kOutline{0, 0, 0};

struct DisplayMode {
    bool green = false;
    bool inverse = false;
    bool photo = false;  // a photo is being taken: no selection frame
    Rgb ink{255, 255, 255};
    Rgb paper{0, 0, 0};

    Rgb pixelColour() const { return inverse ? paper : ink; }
    Rgb backgroundColour() const { return inverse ? ink : paper; }
};

// Sets ink and paper from the scheme and invalidates the whole window.
void setColours(DisplayMode& mode, Desktop& desktop);

}  // namespace orb7
