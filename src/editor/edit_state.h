#pragma once

#include <string>

#include "charset/image.h"
#include "editor/history.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace orb7 {

enum class PendingAction { None, Set, Clear };

// A drag in the magnifier from a press to its release: what it does to the squares it
// crosses (None while there is no drag) and where the pointer was last.
struct Stroke {
    PendingAction action = PendingAction::None;
    Point last;
};

// The current character: the rows being edited and the rows as they stand in the set.
struct EditState {
    int currentCode = 0x30;
    GlyphRows workingRows{};
    GlyphRows savedRows{};
    bool modified = false;  // working rows differ from the saved ones
    PendingAction pendingAction = PendingAction::None;
    int pendingColumn = 0;  // 0 leftmost
    int pendingRow = 0;
    Stroke stroke;
    SetHistory history;  // undo and redo, each code's own
};

// "30h", "7Eh": two upper-case hex digits and "h".
std::string codeFieldText(int code);

// Rows that take part for the kind of set are equal in both copies.
bool rowsEqual(const GlyphRows& a, const GlyphRows& b, bool extended);

// Copies the current code's rows from the image into both copies and shows the code.
void loadCurrent(EditState& state, const CharSetImage& image, Desktop& desktop);

// Enables commit and undo as the rows differ, and keeps `modified` in step.
void updateChangeState(EditState& state, const CharSetImage& image, Desktop& desktop);

// Carries out a recorded magnifier click on the working rows and clears it.
void applyPendingAction(EditState& state);

}  // namespace orb7
