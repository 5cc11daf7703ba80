#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "charset/image.h"

namespace orb7 {

// How many states of one character are kept; the oldest go first.
inline constexpr std::size_t kHistoryDepth = 1000;

// The states one character's working rows went through, for undo and redo. The history is
// told the rows as they stand before each step (`checkpoint`) and learns from that what the
// step before left behind, so a step's end needs no call of its own: a stroke is one step
// from its press to whatever comes next. Rows are compared only as far as the kind of set
// uses them; a step that changed nothing is no step.
class RowHistory {
  public:
    RowHistory() = default;
    explicit RowHistory(std::size_t depth) : depth_(depth) {}

    // `rows` as they stand before a step. Rows unlike the present become a new present and
    // drop the states that redo could have brought back.
    void checkpoint(const GlyphRows& rows, bool extended);

    // The state before `rows`, or nothing when there is none.
    std::optional<GlyphRows> undo(const GlyphRows& rows, bool extended);
    // The state an undo left, or nothing when `rows` changed since or nothing was undone.
    std::optional<GlyphRows> redo(const GlyphRows& rows, bool extended);

    bool canUndo(const GlyphRows& rows, bool extended) const;
    bool canRedo(const GlyphRows& rows, bool extended) const;

    void clear();

  private:
    bool isPresent(const GlyphRows& rows, bool extended) const;

    std::size_t depth_ = kHistoryDepth;
    std::vector<GlyphRows> states_;
    std::size_t present_ = 0;  // index into states_ when there are any
};

// A history for every code, kept while the set is held: after a visit to another
// character, undo still goes back through this one's steps. Leaving a character is
// checkpointed like a step, so rows dropped at the save-first question come back by undo.
class SetHistory {
  public:
    // `code` 0 to 127.
    RowHistory& of(int code) { return codes_[static_cast<std::size_t>(code)]; }
    const RowHistory& of(int code) const { return codes_[static_cast<std::size_t>(code)]; }
    // Another set replaces the one held: its characters have no past here.
    void clear();

  private:
    std::array<RowHistory, kCodeCount> codes_;
};

}  // namespace orb7
