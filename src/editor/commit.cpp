#include "editor/commit.h"

#include <string>

#include "editor/set_file.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

// A template is never written back to its source: the user picks a new file.
CommitResult writeElsewhere(CharSetImage& image, Desktop& desktop) {
    showFailure(desktop, text::kTemplateReadOnly);
    switch (saveUnderNewName(image, desktop, std::string(text::kCommitProposal))) {
        case WriteResult::Written:
            return CommitResult::Saved;
        case WriteResult::Failed:
            return CommitResult::Failed;
        default:
            return CommitResult::NotSaved;
    }
}

CommitResult writeOwnFile(CharSetImage& image, Desktop& desktop) {
    const std::string path = image.name;  // the writer renames the set as it goes
    if (writeImageFile(image, desktop, path, false) == WriteResult::Written)
        return CommitResult::Saved;
    showFailure(desktop, text::kWriteFailed);
    return CommitResult::Failed;
}

}  // namespace

CommitResult commit(EditState& state, CharSetImage& image, Desktop& desktop) {
    // A click not yet painted belongs to what the user commits.
    applyPendingAction(state);
    for (int r = 0; r < activeRows(image.extended); ++r) {
        const auto row = static_cast<std::size_t>(r);
        image.buffer[rowOffset(state.currentCode, r)] = state.savedRows[row] =
            state.workingRows[row];
    }
    image.size = usedSize(image);
    desktop.invalidate(kWholeWindow);
    return saveSet(image, desktop);
}

CommitResult saveSet(CharSetImage& image, Desktop& desktop) {
    const CommitResult result =
        image.readOnly ? writeElsewhere(image, desktop) : writeOwnFile(image, desktop);
    // What was committed now exists in memory only, until a later write succeeds.
    if (result == CommitResult::Failed) image.unwritten = true;
    return result;
}

}  // namespace orb7
