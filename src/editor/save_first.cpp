#include "editor/save_first.h"

#include <string>

#include "editor/commit.h"
#include "texts/texts.h"

namespace orb7 {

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

}  // namespace orb7
