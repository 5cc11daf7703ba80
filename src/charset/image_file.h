#pragma once

#include <cstdint>
#include <string>

#include "charset/image.h"

namespace orb7 {

enum class ReadResult { Done, CannotOpen, WrongSize };

struct ReadOutcome {
    ReadResult result = ReadResult::CannotOpen;
    std::uintmax_t sizeFound = 0;  // the file's size when it was the wrong one
};

// Replaces the image bytes and size by the file's; name and flags are the caller's business.
// The set changes only when the whole file of 1024 or 2048 bytes has been read.
ReadOutcome readImageFile(CharSetImage& image, const std::string& path);

// Writes the first `size` bytes of the image to `path`, asking nothing. The old file stays
// intact until the new one is complete. False when the file could not be written.
bool writeImageBytes(const CharSetImage& image, const std::string& path);

}  // namespace orb7
