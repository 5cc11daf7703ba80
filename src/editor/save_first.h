#pragma once

#include <string_view>

#include "charset/image.h"
#include "editor/edit_state.h"
#include "platform/desktop.h"

namespace orb7 {

enum class SaveFirst {
    GoOn,
    Cancel,
    // Yes was answered but the set's file could not be written (already reported). The
    // character is committed in memory: selecting another one may go on, but whatever would
    // replace the whole set (template, file, closing) should stop as on Cancel.
    WriteFailed,
};

// What the action that asks is about to drop.
enum class Leaving {
    Character,  // the current character: the set stays
    Set,        // the whole set, and with it a commit that could not be written
};

// Asks whether to commit a modified character before it would be lost. A magnifier click
// still waiting for its paint is applied first, so it counts as part of the change. Before
// the set is left, a set whose last commit failed to reach its file is asked about too.
SaveFirst askSaveFirst(EditState& state, CharSetImage& image, Desktop& desktop,
                       std::string_view caption, Leaving leaving);

}  // namespace orb7
