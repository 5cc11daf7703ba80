#pragma once

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

// Records a pending set or clear for the next paint; an earlier pending click is applied
// first so that no click is lost. The click starts a step and a stroke (`dragTo`).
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

// "Bearbeiten": mirror images for both kinds of set, the quarter turn for the normal set
// only (nothing happens for the extended one).
void flipLeftRight(EditState& state, const CharSetImage& image, Desktop& desktop);
void flipTopBottom(EditState& state, const CharSetImage& image, Desktop& desktop);
void rotate(EditState& state, const CharSetImage& image, Desktop& desktop);

// The "?" button: what the mouse and the buttons do.
void showEditingHelp(Desktop& desktop);

}  // namespace orb7
