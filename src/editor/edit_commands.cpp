/*
 * Carries out magnifier clicks and button commands on the working rows of the character being
 * edited. A click is recorded in the state and takes effect at the next call of
 * applyPendingAction, while a button command changes the rows at once through changeRows. Both
 * invalidate the magnifier, and neither writes to the saved rows or to the image.
 */
#include "editor/edit_commands.h"

#include <string>

#include "editor/transforms.h"
#include "screen/hit_test.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

// A click waiting for its paint came first, so it is applied before the command acts.
template <typename F>
void changeRows(EditState& state, const CharSetImage& image, Desktop& desktop, F change) {
    applyPendingAction(state);
    state.workingRows = change(state.workingRows);
    desktop.invalidate(magnifierRegion(image.extended));
}

}  // namespace

void magnifierClick(EditState& state, const CharSetImage& image, Desktop& desktop, Point p,
                    PendingAction action) {
    const auto square = hitMagnifier(p);
    if (!square) return;
    applyPendingAction(state);
    state.pendingAction = action;
    // applyPendingAction indexes with the column and row without a check of its own, so they are
    // filled from a hit test that found a square.
    state.pendingColumn = square->column;
    state.pendingRow = square->row;
    desktop.invalidate(magnifierRegion(image.extended));
}

void shiftLeft(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, shiftedLeft);
}

void shiftRight(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, shiftedRight);
}

void shiftUp(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return shiftedUp(rows, image.extended); });
}

void shiftDown(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop,
               [&](const GlyphRows& rows) { return shiftedDown(rows, image.extended); });
}

void invert(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, inverted);
}

void setAll(EditState& state, const CharSetImage& image, Desktop& desktop) {
    changeRows(state, image, desktop, [](const GlyphRows&) { return allSet(); });
}

void undo(EditState& state, const CharSetImage& image, Desktop& desktop) {
    // The rows go back to the saved copy whole, however many changes came between. Applying the
    // waiting click first also clears it, so it cannot land on the restored rows.
    changeRows(state, image, desktop, [&](const GlyphRows&) { return state.savedRows; });
}

void showEditingHelp(Desktop& desktop) {
    desktop.messageBox({std::string(text::kEditor), std::string(text::kEditingHelp), Buttons::Ok,
                        Answer::Ok, Owner::MainWindow});
}

}  // namespace orb7
