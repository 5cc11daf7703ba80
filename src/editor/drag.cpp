/*
 * Paints the magnifier squares a held button passes over straight into the working rows, from the
 * last pointer position to the new one; with no stroke action set, a move is ignored.
 */
#include "editor/drag.h"

#include "screen/hit_test.h"
#include "screen/regions.h"

namespace orb7 {

void dragTo(EditState& state, const CharSetImage& image, Desktop& desktop, Point p) {
    const PendingAction action = state.stroke.action;
    if (action == PendingAction::None) return;
    // The press's own square, in case no paint came in between.
    applyPendingAction(state);
    bool changed = false;
    for (const Square& square : squaresAlong(state.stroke.last, p)) {
        if (square.row >= activeRows(image.extended)) continue;
        auto& row = state.workingRows[static_cast<std::size_t>(square.row)];
        const auto bit = static_cast<std::uint8_t>(0x80u >> square.column);
        const auto next =
            static_cast<std::uint8_t>(action == PendingAction::Set ? row | bit : row & ~bit);
        // Squares already in the wanted state, such as the one the last move ended on, do not
        // cause a repaint.
        changed = changed || next != row;
        row = next;
    }
    state.stroke.last = p;
    if (changed) desktop.invalidate(magnifierRegion(image.extended));
}

void endDrag(EditState& state) { state.stroke = {}; }

}  // namespace orb7
