/*
 * Checks the commands that write the set as a PNG picture, a PSF font, Intel HEX or S-records.
 * Pictures and fonts are proved by importing them again, record files by decoding them and, where
 * orb7rom is built, by comparing them with the tool's output. The remaining tests use the record
 * and font writers to cover what the commands share: the proposed name, the question about an
 * existing file and the report of a failed write. File names and answers are queued in desktop
 * before each call, and desktop is reset wherever a test starts another round.
 */
#include "extras/export_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "extras/extras_fixture.h"
#include "extras/file_output.h"
#include "extras/import_command.h"
#include "formats/intel_hex.h"
#include "formats/srecord.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::readBytes;
using test::writeBytes;

class ExportTest : public test::EditorTest {
  protected:
    std::vector<std::uint8_t> setBytes() const { return test::imageBytes(image); }
    std::vector<std::string> texts() const { return desktop.messageTexts(); }
};

// One export command with what it must show: item is the caption of both the file dialog and the
// closing message, done the first line of that message, which the path follows.
struct Form {
    const char* item;
    void (*write)(const CharSetImage&, Desktop&);
    FileFilter filter;
    const char* extension;
    const char* done;
};

// Both formats can be read by importFontFile, which the round trip below depends on.
constexpr Form kFonts[] = {
    {"Als Bild exportieren", exportPicture, FileFilter::PngPicture, ".png",
     "Zeichensatz wurde als PNG-Bild gespeichert:"},
    {"Als PSF-Schrift exportieren", exportPsf, FileFilter::PsfFont, ".psf",
     "Zeichensatz wurde als PSF-Schrift gespeichert:"},
};

TEST_F(ExportTest, PictureAndPsfComeBackByImportByteForByte) {
    for (const Form& form : kFonts)
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::string(form.item) + (extended ? ", extended" : ", normal"));
            desktop = {};
            useFileSet(extended);
            // The last row of the character, 13 of 0 to 13 or 7 of 0 to 7, so a format that
            // dropped the end of a glyph would be noticed.
            image.buffer[rowOffset(0x41, extended ? 13 : 7)] = 0x55;  // not in the template
            const auto original = setBytes();
            const auto path =
                dir.file(std::string(extended ? "satz-2k" : "satz-1k") + form.extension);
            desktop.fileNames.push_back(path);

            form.write(image, desktop);

            ASSERT_EQ(desktop.saveRequests.size(), 1u);
            // The proposal is the set's own path with its extension exchanged: set.bin gives
            // set.png or set.psf.
            EXPECT_EQ(desktop.saveRequests[0],
                      (FileRequest{form.item, form.filter, dir.file("set") + form.extension}));
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].caption, form.item);
            EXPECT_EQ(desktop.messages[0].text, std::string(form.done) + "\n" + path);
            // Exporting changes nothing of the set.
            EXPECT_FALSE(image.readOnly);
            // Checked before the import below, which gives the image another name and makes it
            // read-only.
            EXPECT_EQ(image.name, setPath());

            // The file just written is now the answer to the import's open dialog.
            desktop.fileNames.push_back(path);
            ASSERT_TRUE(importFontFile(image, edit, desktop));
            EXPECT_EQ(setBytes(), original);
        }
}

TEST_F(ExportTest, RecordFilesHoldTheSetAsItsFileDoesTheSameAsOrb7rom) {
    struct Records {
        const char* item;
        void (*write)(const CharSetImage&, Desktop&);
        FileFilter filter;
        const char* extension;
    };
    for (const Records& form :
         {Records{"Als Intel-HEX speichern", saveIntelHex, FileFilter::IntelHex, ".hex"},
          Records{"Als S-Record speichern", saveSRecord, FileFilter::SRecord, ".s19"}})
        for (const bool extended : {false, true}) {
            // Tells in a failure message which format and which size of set was at work.
            SCOPED_TRACE(std::string(form.item) + (extended ? ", extended" : ", normal"));
            desktop = {};
            useFileSet(extended);
            const auto path =
                dir.file(std::string(extended ? "satz-2k" : "satz-1k") + form.extension);
            desktop.fileNames.push_back(path);
            form.write(image, desktop);
            EXPECT_EQ(desktop.saveRequests.at(0).filter, form.filter);
            const auto written = readBytes(path);
            // Both readers give the same kind of result, an address and the bytes from there on,
            // so the checks below serve both formats.
            const auto decoded =
                form.filter == FileFilter::IntelHex ? readIntelHex(written) : readSRecords(written);
            ASSERT_TRUE(decoded.ok());
            // The records start at address 0, as the set does in its file.
            EXPECT_EQ(decoded.value.address, 0u);
            EXPECT_EQ(decoded.value.bytes, readBytes(setPath()));
            if (test::haveOrb7rom()) {
                const auto cli =
                    dir.file(std::string(extended ? "cli-2k" : "cli-1k") + form.extension);
                // The call is the same for both formats; only the extension of the output file,
                // .hex or .s19, differs.
                ASSERT_EQ(
                    test::runOrb7rom("hex " + test::quoted(setPath()) + " -o " + test::quoted(cli)),
                    0);
                EXPECT_EQ(written, readBytes(cli));
            }
        }
}

TEST_F(ExportTest, ATemplateIsOfferedUnderItsName) {
    useTemplate(kExtendedTemplate);
    // No value stands for a dialog closed without a name.
    desktop.fileNames.push_back(std::nullopt);
    saveIntelHex(image, desktop);
    // A template has no folder of its own, so its bare name with the new extension is proposed.
    EXPECT_EQ(desktop.saveRequests.at(0).proposedName, "Vorlage_ZG2.hex");
    EXPECT_TRUE(desktop.messages.empty());  // no name, nothing done, nothing said
}

TEST_F(ExportTest, AnExistingFileIsAskedAboutAsEverywhere) {
    useFileSet(false);
    const auto taken = dir.file("alt.hex");
    const std::vector<std::uint8_t> old{'a', 'l', 't'};
    writeBytes(taken, old);

    // No: another name, the dialog proposing the one just chosen.
    const auto other = dir.file("neu.hex");
    // One answer and two names: No rejects the first name and the second, being free, raises no
    // further question.
    desktop.answers = {Answer::No};
    desktop.fileNames = {taken, other};
    saveIntelHex(image, desktop);
    ASSERT_EQ(desktop.saveRequests.size(), 2u);
    EXPECT_EQ(desktop.saveRequests[1].proposedName, taken);
    // The whole request is compared here, with its buttons and Yes as the default; the later
    // rounds look only at texts.
    EXPECT_EQ(desktop.messages[0],
              (MessageRequest{"Fehler", "Datei existiert bereits, überschreiben?",
                              Buttons::YesNoCancel, Answer::Yes, Owner::MainWindow}));
    EXPECT_EQ(desktop.messages[1].text, "Bitte anderen Dateinamen wählen.");
    EXPECT_EQ(readBytes(taken), old);
    EXPECT_TRUE(fs::exists(other));

    // Cancel: nothing written.
    desktop = {};
    // A fresh desktop, but the same old file: the round before left it untouched, which this one
    // relies on.
    desktop.answers = {Answer::Cancel};
    desktop.fileNames = {taken};
    saveIntelHex(image, desktop);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Datei existiert bereits, überschreiben?",
                                                 "Schreiben wurde abgebrochen."}));
    EXPECT_EQ(readBytes(taken), old);

    // Yes: replaced.
    desktop = {};
    desktop.answers = {Answer::Yes};
    desktop.fileNames = {taken};
    saveIntelHex(image, desktop);
    // Only the change is checked here; the content of a record file is covered by the test above.
    EXPECT_NE(readBytes(taken), old);
    EXPECT_EQ(desktop.messages.back().caption, "Als Intel-HEX speichern");
}

TEST_F(ExportTest, AFailedWriteIsReportedAndLeavesNoFile) {
    useFileSet(true);
    // The folder does not exist, so no file can be created in it.
    const auto nowhere = dir.file("fehlt") + "/satz";
    // The four commands share one signature, which lets them stand in one list of function
    // pointers.
    for (const auto write : {exportPicture, exportPsf, saveIntelHex, saveSRecord}) {
        desktop = {};
        desktop.fileNames.push_back(nowhere);
        write(image, desktop);
        EXPECT_EQ(texts(), std::vector<std::string>{"Schreiben nicht erfolgreich"});
        EXPECT_EQ(desktop.messages.at(0).caption, "Fehler");
        // The missing folder must not have been created on the way either.
        EXPECT_FALSE(fs::exists(dir.file("fehlt")));
    }
}

}  // namespace
}  // namespace orb7
