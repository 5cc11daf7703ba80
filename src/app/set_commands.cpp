/*
 * Loads a set from a file, saves it under a new name and marks in the menu where it came from.
 * Loading asks about unsaved changes before the file dialog opens. Both operations finish by
 * refreshing the edit state from the image and then requesting a redraw, so that magnifier and
 * overview show the same set.
 */
#include "app/set_commands.h"

#include <string>

#include "app/ids.h"
#include "charset/image_file.h"
#include "editor/save_first.h"
#include "editor/set_file.h"
#include "screen/regions.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {

// At most one of the three gets the mark; an id outside the list, such as 0, clears them all.
void checkSetSource(Desktop& desktop, int command) {
    for (const int id : {CmdTemplateStandard, CmdTemplateExtended, CmdLoadFile})
        desktop.checkMenuItem(id, id == command);
}

void loadFromFile(CharSetImage& image, EditState& edit, Desktop& desktop) {
    // A set whose commit could not be written is not thrown away.
    if (askSaveFirst(edit, image, desktop, text::kQuestion, Leaving::Set) != SaveFirst::GoOn)
        return;
    edit.modified = false;
    const auto path = desktop.openFileName(
        {std::string(text::kOpenSetTitle), FileFilter::BinaryOrAll, std::string()});
    if (!path) return;

    switch (readImageFile(image, *path).result) {
        case ReadResult::CannotOpen:
            desktop.setStatus(StatusField::Name, std::string(text::kStatusError));
            showErrorBox(desktop, text::kCannotOpenId);
            return;
        case ReadResult::WrongSize:
            showErrorBox(desktop, text::kNotACharSetId);
            break;
        case ReadResult::Done:
            // The kind follows from the size just read, so it can be set only after a complete
            // read, and before the status text that depends on it.
            image.extended = image.size == kExtendedSize;
            desktop.setStatus(StatusField::Kind, std::string(text::kindText(image.extended)));
            image.readOnly = false;
            image.name = *path;
            break;
    }
    loadCurrent(edit, image, desktop);
    desktop.invalidate(kWholeWindow);
    desktop.setStatus(StatusField::Name, image.name);
    checkSetSource(desktop, CmdLoadFile);
}

// After writing, the file is read back, so the set in memory is what the file holds. If the write
// did not happen, set and edit state are left as they are.
void saveAs(CharSetImage& image, EditState& edit, Desktop& desktop) {
    if (saveUnderNewName(image, desktop, std::string(text::kSaveAsProposal)) !=
        WriteResult::Written)
        return;
    edit.modified = false;
    if (readImageFile(image, image.name).result != ReadResult::Done) {
        desktop.setStatus(StatusField::Name, std::string(text::kStatusError));
        showErrorBox(desktop, text::kCannotOpenId);
    }
    loadCurrent(edit, image, desktop);
    image.readOnly = false;
    desktop.invalidate(kWholeWindow);
}

}  // namespace orb7
