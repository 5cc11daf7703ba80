/*
 * Keeps a list of row states with an index to the present one. checkpoint records rows that differ
 * from the present, and undo and redo call it first and then move the index.
 */
#include "editor/history.h"

#include "editor/edit_state.h"

namespace orb7 {

bool RowHistory::isPresent(const GlyphRows& rows, bool extended) const {
    return !states_.empty() && rowsEqual(rows, states_[present_], extended);
}

void RowHistory::checkpoint(const GlyphRows& rows, bool extended) {
    if (isPresent(rows, extended)) return;
    if (!states_.empty()) states_.resize(present_ + 1);
    states_.push_back(rows);
    if (states_.size() > depth_) states_.erase(states_.begin());
    present_ = states_.size() - 1;
}

std::optional<GlyphRows> RowHistory::undo(const GlyphRows& rows, bool extended) {
    // Unrecorded rows are stored first so that redo can bring them back: with A stored and B on
    // screen, the list becomes A, B and A is returned.
    checkpoint(rows, extended);
    if (present_ == 0) return std::nullopt;
    return states_[--present_];
}

std::optional<GlyphRows> RowHistory::redo(const GlyphRows& rows, bool extended) {
    // Changed rows become the last state here, so there is nothing left to redo.
    checkpoint(rows, extended);
    if (present_ + 1 >= states_.size()) return std::nullopt;
    return states_[++present_];
}

bool RowHistory::canUndo(const GlyphRows& rows, bool extended) const {
    return !states_.empty() && (present_ > 0 || !isPresent(rows, extended));
}

bool RowHistory::canRedo(const GlyphRows& rows, bool extended) const {
    return isPresent(rows, extended) && present_ + 1 < states_.size();
}

void RowHistory::clear() {
    states_.clear();
    present_ = 0;
}

void SetHistory::clear() {
    for (RowHistory& history : codes_) history.clear();
}

}  // namespace orb7
