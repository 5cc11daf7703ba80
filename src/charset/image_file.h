#pragma once

#include <cstdint>
#include <string>

#include "charset/image.h"
#include "platform/desktop.h"

namespace orb7 {

enum class ReadResult { Done, CannotOpen, WrongSize };

struct ReadOutcome {
    ReadResult result = ReadResult::CannotOpen;
    std::uintmax_t sizeFound = 0;  // the file's size when it was the wrong one
};

// Replaces the image bytes and size by the file's; name and flags are the caller's business.
// The set changes only when the whole file of 1024 or 2048 bytes has been read.
ReadOutcome readImageFile(CharSetImage& image, const std::string& path);

enum class WriteResult : int { Written = 0, Declined = 1, Cancelled = 2, Failed = 3 };

// Writes the first `size` bytes of the image to `path`, asking first when the file exists
// and `askOverwrite` is set. On success the set is named after the path (status field 0).
// The old file stays intact until the new one is complete.
WriteResult writeImageFile(CharSetImage& image, Desktop& desktop, const std::string& path,
                           bool askOverwrite);

// The save dialog and the write behind it, as often as the user declines to overwrite a
// file (the dialog then proposes the name just chosen). No name counts as Cancelled; a
// failed write has been reported as "Schreiben nicht erfolgreich".
WriteResult saveUnderNewName(CharSetImage& image, Desktop& desktop, std::string proposal);

}  // namespace orb7
