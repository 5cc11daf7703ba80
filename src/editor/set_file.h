#pragma once

#include <string>

#include "charset/image.h"
#include "platform/desktop.h"

namespace orb7 {

enum class WriteResult : int { Written = 0, Declined = 1, Cancelled = 2, Failed = 3 };

// Writes the set to `path`, asking first when the file exists and `askOverwrite` is set.
// On success the set is named after the path (status field 0). The old file stays intact
// until the new one is complete.
WriteResult writeImageFile(CharSetImage& image, Desktop& desktop, const std::string& path,
                           bool askOverwrite);

// The save dialog and the write behind it, as often as the user declines to overwrite a
// file (the dialog then proposes the name just chosen). No name counts as Cancelled; a
// failed write has been reported as "Schreiben nicht erfolgreich".
WriteResult saveUnderNewName(CharSetImage& image, Desktop& desktop, std::string proposal);

}  // namespace orb7
