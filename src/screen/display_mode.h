#pragma once

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace orb7 {

// Outlines are black in every scheme.
inline constexpr Rgb kOutline{0, 0, 0};
inline constexpr Rgb kWhiteInk{255, 255, 255};
inline constexpr Rgb kBlackPaper{0, 0, 0};
inline constexpr Rgb kGreenInk{0, 255, 0};
inline constexpr Rgb kGreenPaper{0, 64, 0};

struct DisplayMode {
    bool green = false;
    bool inverse = false;
    bool photo = false;  // a photo is being taken: no selection frame
    Rgb ink = kWhiteInk;
    Rgb paper = kBlackPaper;

    Rgb pixelColour() const { return inverse ? paper : ink; }
    Rgb backgroundColour() const { return inverse ? ink : paper; }
};

// Sets ink and paper from the scheme and invalidates the whole window.
void setColours(DisplayMode& mode, Desktop& desktop);

}  // namespace orb7
