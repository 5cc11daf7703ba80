#include "editor/set_file.h"

#include "charset/image_file.h"
#include "platform/safe_file.h"
#include "platform/utf8_path.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

WriteResult askOverwrite(Desktop& desktop, const std::string& path, std::string_view names) {
    if (!pathExists(pathFromUtf8(path))) return WriteResult::Written;
    std::string question(text::kFileExists);
    if (!names.empty()) question.append("\n\n").append(names);
    const Answer answer =
        desktop.messageBox({std::string(text::kError), question, Buttons::YesNoCancel, Answer::Yes,
                            Owner::MainWindow});
    if (answer == Answer::No) {
        showFailure(desktop, text::kChooseOtherName);
        return WriteResult::Declined;
    }
    if (answer == Answer::Cancel) {
        showFailure(desktop, text::kWriteCancelled);
        return WriteResult::Cancelled;
    }
    return WriteResult::Written;
}

WriteResult writeImageFile(CharSetImage& image, Desktop& desktop, const std::string& path,
                           bool askOverwrite) {
    if (askOverwrite) {
        if (const WriteResult answer = orb7::askOverwrite(desktop, path);
            answer != WriteResult::Written)
            return answer;
    }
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
        if (!path) return WriteResult::Cancelled;
        const WriteResult result = writeImageFile(image, desktop, *path, true);
        if (result == WriteResult::Declined) {
            proposal = *path;
            continue;
        }
        if (result == WriteResult::Failed) showFailure(desktop, text::kWriteFailed);
        return result;
    }
}

}  // namespace orb7
