/*
 * Derives both colours from the green flag alone; inverse swaps them later, when read.
 */
#include "screen/display_mode.h"

#include "screen/regions.h"

namespace orb7 {

void setColours(DisplayMode& mode, Desktop& desktop) {
    mode.ink = mode.green ? kGreenInk : kWhiteInk;
    mode.paper = mode.green ? kGreenPaper : kBlackPaper;
    desktop.invalidate(kWholeWindow);
}

}  // namespace orb7
