#include "editor/selection.h"

#include <algorithm>

#include "app/messages.h"
#include "app/texts.h"
#include "editor/commit.h"
#include "platform/mul_div.h"
#include "screen/layout.h"

namespace orb7 {

bool isControlCode(int code) {
    return (code >= 0x00 && code <= 0x04) || (code >= 0x20 && code <= 0x24) || code == 0x5F ||
           code == 0x7F;
}

std::optional<int> hitOverview(Point p) {
    if (p.x < 55 || p.x > 382 || p.y < 40 || p.y > 300) return std::nullopt;
    // The margins round to one cell beyond the grid; they belong to the outer cells.
    const int column = std::clamp(mulDiv(p.x - 70, 1, kCellPitchX), 0, kCellsPerRow - 1);
    const int row = std::clamp(mulDiv(p.y - 60, 1, kCellPitchY), 0, kCodeCount / kCellsPerRow - 1);
    return row * kCellsPerRow + column;
}

SaveFirst askSaveFirst(EditState& state, CharSetImage& image, Desktop& desktop,
                       std::string_view caption, Leaving leaving) {
    // A click or button press not yet painted is part of the change the user would lose.
    applyPendingAction(state);
    updateChangeState(state, image, desktop);
    const bool unwritten = leaving == Leaving::Set && image.unwritten;
    if (!state.modified && !unwritten) return SaveFirst::GoOn;
    const auto question = state.modified ? text::kSaveFirst : text::kSaveUnwritten;
    const Answer answer = desktop.messageBox({std::string(caption), std::string(question),
                                              Buttons::YesNoCancel, Answer::Yes, Owner::MainWindow});
    if (answer == Answer::Cancel) return SaveFirst::Cancel;
    if (answer == Answer::Yes) {
        switch (commit(state, image, desktop)) {
            case CommitResult::Failed:
                return SaveFirst::WriteFailed;
            case CommitResult::NotSaved:  // a template whose new file name was not given
                return SaveFirst::Cancel;
            case CommitResult::Saved:
                break;
        }
    }
    return SaveFirst::GoOn;
}

void selectCode(EditState& state, CharSetImage& image, Desktop& desktop, int code) {
    if (askSaveFirst(state, image, desktop, text::kQuestion) == SaveFirst::Cancel) return;
    // After a failed write the character is still committed in memory, so moving on loses
    // nothing.
    state.modified = false;
    if (isControlCode(code)) {
        showErrorBox(desktop, text::kControlCodeId);
        return;
    }
    state.currentCode = code;
    loadCurrent(state, image, desktop);
    desktop.invalidate(magnifierRegion(image.extended));
    desktop.invalidate(kOverviewRegion);
}

}  // namespace orb7
