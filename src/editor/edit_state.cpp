/*
 * Keeps the working rows, the saved rows and the waiting click of the current character in step.
 * loadCurrent fills both copies from the image, applyPendingAction changes the working copy, and
 * updateChangeState compares the two to set the buttons and the modified flag. A waiting click
 * does not show in that comparison until it has been applied.
 */
#include "editor/edit_state.h"

#include <cstdio>

namespace orb7 {

std::string codeFieldText(int code) {
    char text[8];
    // The mask keeps the code to 7 bits and so to two digits: 0x85 would give "05h".
    std::snprintf(text, sizeof text, "%02Xh", static_cast<unsigned>(code) & 0x7Fu);
    return text;
}

bool rowsEqual(const GlyphRows& a, const GlyphRows& b, bool extended) {
    // Rows beyond the active ones are skipped, because loadCurrent does not fill them and the two
    // copies may differ there.
    for (int r = 0; r < activeRows(extended); ++r)
        if (a[static_cast<std::size_t>(r)] != b[static_cast<std::size_t>(r)]) return false;
    return true;
}

void loadCurrent(EditState& state, const CharSetImage& image, Desktop& desktop) {
    for (int r = 0; r < activeRows(image.extended); ++r) {
        const auto row = static_cast<std::size_t>(r);
        state.workingRows[row] = state.savedRows[row] =
            image.buffer[rowOffset(state.currentCode, r)];
    }
    // A click that was meant for the rows just replaced must not land on the new ones.
    state.pendingAction = PendingAction::None;
    desktop.setCodeField(codeFieldText(state.currentCode));
}

void updateChangeState(EditState& state, const CharSetImage& image, Desktop& desktop) {
    if (rowsEqual(state.workingRows, state.savedRows, image.extended)) {
        desktop.enableControl(Control::CommitButton, false);
        desktop.enableControl(Control::UndoButton, false);
        state.modified = false;
        return;
    }
    // A template can be changed and undone on screen but never asks to be saved.
    desktop.enableControl(Control::UndoButton, true);
    desktop.enableControl(Control::CommitButton, !image.readOnly);
    state.modified = !image.readOnly;
}

void applyPendingAction(EditState& state) {
    if (state.pendingAction == PendingAction::None) return;
    auto& row = state.workingRows[static_cast<std::size_t>(state.pendingRow)];
    // Column 0 is the top bit: column 0 gives 0x80, column 7 gives 0x01.
    const auto bit = static_cast<std::uint8_t>(1u << (7 - state.pendingColumn));
    if (state.pendingAction == PendingAction::Set)
        row = static_cast<std::uint8_t>(row | bit);
    else
        row = static_cast<std::uint8_t>(row & ~bit);
    state.pendingAction = PendingAction::None;
}

}  // namespace orb7
