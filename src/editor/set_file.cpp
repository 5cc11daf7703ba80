/*
 * Writes a set to a file and, on success, makes that file the set's own. saveUnderNewName loops
 * over the save dialog and writeImageFile until a file is written, the user cancels or the write
 * fails.
 */
#include "editor/set_file.h"

#include "charset/image_file.h"
#include "platform/safe_file.h"
#include "platform/utf8_path.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

WriteResult writeImageFile(CharSetImage& image, Desktop& desktop, const std::string& path,
                           bool askOverwrite) {
    if (askOverwrite && pathExists(pathFromUtf8(path))) {
        const Answer answer =
            desktop.messageBox({std::string(text::kError), std::string(text::kFileExists),
                                Buttons::YesNoCancel, Answer::Yes, Owner::MainWindow});
        if (answer == Answer::No) {
            showFailure(desktop, text::kChooseOtherName);
            return WriteResult::Declined;
        }
        if (answer == Answer::Cancel) {
            showFailure(desktop, text::kWriteCancelled);
            return WriteResult::Cancelled;
        }
    }
    // On failure the name and the unwritten flag keep their values, and the message is left to the
    // caller.
    if (!writeImageBytes(image, path)) return WriteResult::Failed;
    image.name = path;
    image.unwritten = false;
    desktop.setStatus(StatusField::Name, path);
    return WriteResult::Written;
}

WriteResult saveUnderNewName(CharSetImage& image, Desktop& desktop, std::string proposal) {
    for (;;) {
        const auto path =
            desktop.saveFileName({std::string(text::kSaveSetTitle), FileFilter::Binary, proposal});
        // Leaving the dialog without a name shows no message here, unlike cancelling the overwrite
        // question.
        if (!path) return WriteResult::Cancelled;
        const WriteResult result = writeImageFile(image, desktop, *path, true);
        if (result == WriteResult::Declined) {
            proposal = *path;
            continue;
        }
        // writeImageFile has already reported a cancelled overwrite, while a failed write is still
        // unreported.
        if (result == WriteResult::Failed) showFailure(desktop, text::kWriteFailed);
        return result;
    }
}

}  // namespace orb7
