#pragma once

#include <string>
#include <utility>

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// "Für zwei 1K-EPROMs aufteilen...": an extended set into its two 1K EPROM images, both
// written under one name asked for once, <name>-lo and <name>-hi, or neither.
void splitForEproms(const CharSetImage& image, Desktop& desktop);

// "Aus zwei 1K-Hälften laden...": the reverse. The other half of a <name>-lo or <name>-hi
// file is found by its name, else asked for. True when the set was replaced.
bool loadFromHalves(CharSetImage& image, EditState& edit, Desktop& desktop);

// The two halves' names for the name the user gave: "satz.bin" gives "satz-lo.bin" and
// "satz-hi.bin"; a name that already ends in -lo or -hi gives the pair it belongs to.
std::pair<std::string, std::string> halfNames(const std::string& path);

}  // namespace orb7
