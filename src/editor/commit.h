#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

enum class CommitResult {
    Saved,     // the set was written to a file
    NotSaved,  // a template: the user gave no file or cancelled
    Failed,    // writing failed; "Schreiben nicht erfolgreich" was shown
};

// Puts the current character (with a pending magnifier click) into the set and writes the
// set to its file, or for a template to a file the user chooses. Failures are reported here.
CommitResult commit(EditState& state, CharSetImage& image, Desktop& desktop);

// Writes the set as it is in memory, as commit does after putting the character in.
CommitResult saveSet(CharSetImage& image, Desktop& desktop);

}  // namespace orb7
