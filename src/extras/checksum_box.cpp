/*
 * Builds the text of the checksum box and shows it. The sums run over fileBytes, so the working
 * rows of the edit state do not enter them, and the notes below the figures say when that matters.
 */
#include "extras/checksum_box.h"

#include "extras/export_commands.h"
#include "formats/checksums.h"
#include "formats/hex_text.h"
#include "texts/extras_texts.h"

namespace orb7 {
namespace {

// The rows on screen differ from the set's, a magnifier click not yet painted counted.
bool uncommitted(const CharSetImage& image, const EditState& edit) {
    // A copy takes the pending click, so that asking for the sums leaves the edit state as it was.
    EditState shown = edit;
    applyPendingAction(shown);
    return !rowsEqual(shown.workingRows, shown.savedRows, image.extended);
}

}  // namespace

std::string checksumText(const CharSetImage& image, const EditState& edit) {
    const Checksums sums = checksums(fileBytes(image));
    std::string text = std::string(text::kChecksumSet) + image.name + ", " +
                       std::to_string(image.size) + std::string(text::kChecksumBytes) + "\n\n";
    text += std::string(text::kSum16) + hexNumber(sums.sum16, 4) + "\n";
    text += std::string(text::kSum32) + hexNumber(sums.sum32, 8) + "\n";
    text += std::string(text::kCrc32) + hexNumber(sums.crc32, 8);
    // The two notes are independent: both appear when an unwritten set also has changed rows on
    // screen.
    if (uncommitted(image, edit)) text += "\n\n" + std::string(text::kUncommittedNote);
    if (image.unwritten) text += "\n\n" + std::string(text::kUnwrittenNote);
    return text;
}

void showChecksums(const CharSetImage& image, const EditState& edit, Desktop& desktop) {
    desktop.messageBox({std::string(text::titleOf(text::kChecksumsItem)), checksumText(image, edit),
                        Buttons::Ok, Answer::Ok, Owner::MainWindow});
}

}  // namespace orb7
