/*
 * Loads a font file, converts it into a set and makes that the current one. Control runs straight
 * down: settle unsaved work, ask for a file, read it, parse it with readFont, convert it with
 * importFont, adopt the bytes. A step that fails shows its reason and returns false, and a
 * cancelled dialog returns without a message. adoptSet comes after all of these, so a font that
 * cannot be used does not replace the set.
 */
#include "extras/import_command.h"

#include <string>

#include "charset/templates.h"
#include "editor/save_first.h"
#include "extras/adopt_set.h"
#include "extras/file_output.h"
#include "formats/font_file.h"
#include "formats/font_import.h"
#include "formats/format_error.h"
#include "texts/extras_texts.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

std::string title() { return std::string(text::titleOf(text::kImportFontItem)); }

void showUnreadable(Desktop& desktop, const std::string& path, const std::string& reason) {
    showFailure(desktop, std::string(text::kFontUnreadable) + "\n" + path + "\n" + reason);
}

// The reason a font cannot be taken, in the editor's words where the format level's would
// name options of the command-line tool.
std::string reasonOf(const FormatError& error) {
    // Here error.a is the number that goes between the two halves of the sentence.
    if (error.problem == Problem::NeedRows)
        return std::string(text::kFontRowsPrefix) + std::to_string(error.a) +
               std::string(text::kFontRowsSuffix);
    return describe(error);
}

std::string summary(const ImportedSet& set) {
    // The kind is read off the byte count, and the same answer picks the name of the template the
    // missing codes came from.
    const bool extended = set.bytes.size() == kExtendedSize;
    std::string text =
        std::string(text::kImportedAs) + std::string(text::kindText(extended)) + ".\n";
    const std::string base(extended ? kExtendedTemplate : kStandardTemplate);
    // None, one and several missing codes have their own wording. With 3, 4 and 9 missing, the
    // text gives the count 3 and then two entries, a range and a single code.
    const std::size_t lacking = set.fromBase.size();
    if (lacking == 0) return text + std::string(text::kFontHasAll);
    if (lacking == 1)
        return text + std::string(text::kFontLacksOne) + codeFieldText(set.fromBase.front()) +
               std::string(text::kFontLacksOneFrom) + base + ".";
    return text + std::string(text::kFontLacksMany) + std::to_string(lacking) +
           std::string(text::kFontLacksManyFrom) + base + ":\n" + codeRanges(set.fromBase);
}

}  // namespace

bool importFontFile(CharSetImage& image, EditState& edit, Desktop& desktop) {
    // A set whose commit could not be written is not thrown away.
    if (askSaveFirst(edit, image, desktop, text::kQuestion, Leaving::Set) != SaveFirst::GoOn)
        return false;
    // The change was settled by the question above, so it no longer counts as open when the dialog
    // appears.
    edit.modified = false;
    const auto path = desktop.openFileName({title(), FileFilter::Fonts, std::string()});
    if (!path) return false;

    const FileRead file = readWholeFile(*path, kMaxInputFile);
    if (file.status == ReadStatus::CannotOpen) {
        desktop.setStatus(StatusField::Name, std::string(text::kStatusError));
        showErrorBox(desktop, text::kCannotOpenId);
        return false;
    }
    if (file.status == ReadStatus::TooLarge) {
        // The message gives the limit and not the file's size, since the read stopped without
        // finding out how long the file is.
        showUnreadable(
            desktop, *path,
            describe(failure(Problem::InputTooLarge, static_cast<std::int64_t>(kMaxInputFile))));
        return false;
    }
    const auto font = readFont(file.bytes);
    if (!font.ok()) {
        showUnreadable(desktop, *path, reasonOf(font.error));
        return false;
    }
    // Without a base the format level takes the template of the font's height.
    const auto set = importFont(font.value, ImportOptions{}, {});
    if (!set.ok()) {
        showUnreadable(desktop, *path, reasonOf(set.error));
        return false;
    }
    // The set is replaced from here on, so the box that follows just informs and the result is
    // true whatever is answered.
    adoptSet(image, edit, desktop, set.value.bytes, *path);
    desktop.messageBox({title(), summary(set.value), Buttons::Ok, Answer::Ok, Owner::MainWindow});
    return true;
}

}  // namespace orb7
