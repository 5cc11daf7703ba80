#pragma once

#include <string>

#include "charset/image.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "screen/display_mode.h"

namespace orb7 {

// The name the save dialog offers: the set's name, or a set file's base name, as a .bmp in
// the start-up directory.
std::string proposePhotoName(const std::string& startDirectory, const std::string& setName);

// Command 5000: asks for a name and saves the overview, without the selection frame, as a BMP.
void takePhoto(DisplayMode& mode, const CharSetImage& image, const std::string& startDirectory,
               Desktop& desktop);

}  // namespace orb7
