#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Starts one undoable step on the current character: a click or drag still waiting is
// carried out and the drag ends, so that each goes back as a step of its own.
void beginStep(EditState& state, const CharSetImage& image);

// "Rückgängig" and "Wiederherstellen": the current character's rows a step back or forth.
// Rows brought back after a commit differ from the set again and count as changed.
void undoStep(EditState& state, const CharSetImage& image, Desktop& desktop);
void redoStep(EditState& state, const CharSetImage& image, Desktop& desktop);

// Enables the items of "Bearbeiten" that apply to the rows as they stand.
void updateEditMenu(const EditState& state, const CharSetImage& image, Desktop& desktop);

}  // namespace orb7
