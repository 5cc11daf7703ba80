#pragma once

#include <cstdint>
#include <span>

#include "charset/image.h"
#include "platform/desktop.h"

namespace orb7 {

// The set in other forms, each written to a new file the user names: a PNG sheet of 16 × 8
// glyphs ("Als Bild exportieren..."), a PSF 2 font for the Linux console ("Als
// PSF-Schrift exportieren..."), Intel HEX and S-records for EPROM programmers ("Als
// Intel-HEX speichern...", "Als S-Record speichern..."). A box names the file written.
void exportPicture(const CharSetImage& image, Desktop& desktop);
void exportPsf(const CharSetImage& image, Desktop& desktop);
void saveIntelHex(const CharSetImage& image, Desktop& desktop);
void saveSRecord(const CharSetImage& image, Desktop& desktop);

// The bytes of the set as its file holds them, the size it was last loaded or committed with.
std::span<const std::uint8_t> fileBytes(const CharSetImage& image);
// All rows the set is shown with: 2048 bytes for an extended set, 1024 for a normal one.
std::span<const std::uint8_t> glyphBytes(const CharSetImage& image);

}  // namespace orb7
