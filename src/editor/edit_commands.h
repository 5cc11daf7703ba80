#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Records a pending set or clear for the next paint; an earlier pending click is applied
// first so that no click is lost.
void magnifierClick(EditState& state, const CharSetImage& image, Desktop& desktop, Point p,
                    PendingAction action);

// The button commands: change the working rows and invalidate the magnifier. A pending
// magnifier click is applied before the change, in the order the user gave them.
void shiftLeft(EditState& state, const CharSetImage& image, Desktop& desktop);
void shiftRight(EditState& state, const CharSetImage& image, Desktop& desktop);
void shiftUp(EditState& state, const CharSetImage& image, Desktop& desktop);
void shiftDown(EditState& state, const CharSetImage& image, Desktop& desktop);
void invert(EditState& state, const CharSetImage& image, Desktop& desktop);
void setAll(EditState& state, const CharSetImage& image, Desktop& desktop);
void undo(EditState& state, const CharSetImage& image, Desktop& desktop);

// The "?" button: what the mouse and the buttons do.
void showEditingHelp(Desktop& desktop);

}  // namespace orb7
