/*
 * Connects the edit state with the history of the current code, for single undo and redo steps.
 * beginStep has to run before the rows are changed, as it records them as they stand. The three
 * step functions first carry out the waiting click and end the drag, so the history compares rows
 * that are up to date.
 */
#include "editor/steps.h"

#include <optional>

#include "screen/regions.h"

namespace orb7 {
namespace {

RowHistory& currentHistory(EditState& state) { return state.history.of(state.currentCode); }

void goTo(EditState& state, const CharSetImage& image, Desktop& desktop,
          const std::optional<GlyphRows>& rows) {
    if (!rows) return;
    state.workingRows = *rows;
    desktop.invalidate(magnifierRegion(image.extended));
}

}  // namespace

void beginStep(EditState& state, const CharSetImage& image) {
    applyPendingAction(state);
    state.stroke = {};
    currentHistory(state).checkpoint(state.workingRows, image.extended);
}

void undoStep(EditState& state, const CharSetImage& image, Desktop& desktop) {
    applyPendingAction(state);
    // With the stroke ended, a further move of the held button cannot paint on the restored rows.
    state.stroke = {};
    goTo(state, image, desktop, currentHistory(state).undo(state.workingRows, image.extended));
}

void redoStep(EditState& state, const CharSetImage& image, Desktop& desktop) {
    applyPendingAction(state);
    state.stroke = {};
    // A waiting click that changed a dot makes the rows differ from the present state, so redo
    // then finds nothing.
    goTo(state, image, desktop, currentHistory(state).redo(state.workingRows, image.extended));
}

void updateEditMenu(const EditState& state, const CharSetImage& image, Desktop& desktop) {
    // Called from the paint, when a click waiting for it has been carried out.
    const RowHistory& history = state.history.of(state.currentCode);
    desktop.enableControl(Control::UndoStepItem,
                          history.canUndo(state.workingRows, image.extended));
    desktop.enableControl(Control::RedoStepItem,
                          history.canRedo(state.workingRows, image.extended));
    // Only the normal set's characters are square.
    desktop.enableControl(Control::RotateItem, !image.extended);
}

}  // namespace orb7
