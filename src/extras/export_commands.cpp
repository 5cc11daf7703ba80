/*
 * Turns the set into a picture, a console font or text records and saves the result by one shared
 * route. Each export builds its bytes in memory and passes them to saveAndReport with a menu item,
 * a file filter, a proposed name and a closing message. The picture and the font are made from
 * glyphBytes, the two record formats from fileBytes, whose length follows image.size.
 */
#include "extras/export_commands.h"

#include <string>
#include <string_view>

#include "extras/file_output.h"
#include "formats/intel_hex.h"
#include "formats/png_sheet.h"
#include "formats/psf.h"
#include "formats/set_font.h"
#include "formats/srecord.h"
#include "texts/extras_texts.h"
#include "texts/messages.h"

namespace orb7 {
namespace {

// The sheet at one pixel a dot, as orb7rom exports it; image editors zoom.
constexpr int kSheetScale = 1;

std::span<const std::uint8_t> asSpan(const std::string& text) {
    // The span looks into the string's own memory, so the string must live until the save is over.
    // The callers hold it in a local variable for that reason.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void saveAndReport(Desktop& desktop, std::string_view item, FileFilter filter, std::string proposal,
                   std::span<const std::uint8_t> bytes, std::string_view done) {
    const std::string title(text::titleOf(item));
    const SavedFile saved = saveNewFile(desktop, {title, filter, std::move(proposal)}, bytes);
    // Cancelled and failed saves both end here without the closing box; saveNewFile has already
    // shown the failure.
    if (saved.result != WriteResult::Written) return;
    desktop.messageBox(
        {title, std::string(done) + "\n" + saved.path, Buttons::Ok, Answer::Ok, Owner::MainWindow});
}

}  // namespace

std::span<const std::uint8_t> fileBytes(const CharSetImage& image) {
    return {image.buffer.data(), image.size};
}

std::span<const std::uint8_t> glyphBytes(const CharSetImage& image) {
    // The length depends on the kind and not on image.size, so the font code gets full rows for
    // every code.
    return {image.buffer.data(), image.extended ? kExtendedSize : kNormalSize};
}

void exportPicture(const CharSetImage& image, Desktop& desktop) {
    // Encoded before the dialog opens, so an encoding error appears before the user has chosen a
    // name.
    const auto png = writePngSheet(fontFromSet(glyphBytes(image)), kSheetScale);
    if (!png.ok()) {
        showFailure(desktop, describe(png.error));
        return;
    }
    saveAndReport(desktop, text::kExportPictureItem, FileFilter::PngPicture,
                  proposedName(image, ".png"), png.value, text::kSavedAsPng);
}

void exportPsf(const CharSetImage& image, Desktop& desktop) {
    const Bytes psf = writePsf2(fontFromSet(glyphBytes(image)));
    saveAndReport(desktop, text::kExportPsfItem, FileFilter::PsfFont, proposedName(image, ".psf"),
                  psf, text::kSavedAsPsf);
}

void saveIntelHex(const CharSetImage& image, Desktop& desktop) {
    const std::string hex = writeIntelHex(fileBytes(image), 0);
    saveAndReport(desktop, text::kIntelHexItem, FileFilter::IntelHex, proposedName(image, ".hex"),
                  asSpan(hex), text::kSavedAsIntelHex);
}

void saveSRecord(const CharSetImage& image, Desktop& desktop) {
    // The header record names the set as orb7rom does: its name without folder and extension.
    const std::string header = setStem(image.name);
    const std::string records = writeSRecords(fileBytes(image), 0, header);
    saveAndReport(desktop, text::kSRecordItem, FileFilter::SRecord, proposedName(image, ".s19"),
                  asSpan(records), text::kSavedAsSRecord);
}

}  // namespace orb7
