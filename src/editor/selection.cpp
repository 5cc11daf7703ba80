#include "editor/selection.h"

#include "editor/commit.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

bool isControlCode(int code) {
    return (code >= 0x00 && code <= 0x04) || (code >= 0x20 && code <= 0x24) || code == 0x5F ||
           code == 0x7F;
}

namespace {

// How the action that asked goes on after Yes.
SaveFirst afterSaving(CommitResult result) {
    switch (result) {
        case CommitResult::Failed:
            return SaveFirst::WriteFailed;
        case CommitResult::NotSaved:  // a template whose new file name was not given
            return SaveFirst::Cancel;
        case CommitResult::Saved:
            break;
    }
    return SaveFirst::GoOn;
}

}  // namespace

SaveFirst askSaveFirst(EditState& state, CharSetImage& image, Desktop& desktop,
                       std::string_view caption, Leaving leaving) {
    // A click or button press not yet painted is part of the change the user would lose.
    applyPendingAction(state);
    updateChangeState(state, image, desktop);
    const auto ask = [&](std::string_view question) {
        return desktop.messageBox({std::string(caption), std::string(question),
                                   Buttons::YesNoCancel, Answer::Yes, Owner::MainWindow});
    };
    if (state.modified) {
        const Answer answer = ask(text::kSaveFirst);
        if (answer == Answer::Cancel) return SaveFirst::Cancel;
        if (answer == Answer::Yes) return afterSaving(commit(state, image, desktop));
    }
    // The character's change is dropped (or there was none), but a commit that could not be
    // written would go with the set.
    if (leaving == Leaving::Set && image.unwritten) {
        const Answer answer = ask(text::kSaveUnwritten);
        if (answer == Answer::Cancel) return SaveFirst::Cancel;
        if (answer == Answer::Yes) return afterSaving(saveSet(image, desktop));
    }
    return SaveFirst::GoOn;
}

void selectCode(EditState& state, CharSetImage& image, Desktop& desktop, int code) {
    if (askSaveFirst(state, image, desktop, text::kQuestion, Leaving::Character) ==
        SaveFirst::Cancel)
        return;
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
