/*
 * Runs the load and save commands for character sets against real files in a temporary folder,
 * with a fake desktop in place of the window. The tests queue what the dialogs are to return, call
 * loadFromFile or saveAs, and then compare the set, the edit state, the messages and the files
 * written. Image and edit state are separate objects, so a command that replaces the set must also
 * reload the working rows from it.
 */
#include "app/set_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/ids.h"
#include "charset/image_file.h"
#include "charset/templates.h"
#include "editor/commit.h"
#include "editor/edit_commands.h"
#include "editor/set_file.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"
#include "support/template_file.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::readBytes;
using test::TempDir;
using test::templateFile;
using test::writeBytes;

class SetFilesTest : public ::testing::Test {
  protected:
    // The template must be in the image before loadCurrent takes the rows of code 0x41 from it.
    // The check marks are set by hand because loadTemplate gets no desktop and cannot set them.
    void SetUp() override {
        loadTemplate(image, kStandardTemplate);
        edit.currentCode = 0x41;
        loadCurrent(edit, image, desktop);
        desktop.checked = standardMarks;
    }
    // The "Zeichensatz" marks as the window has them while the standard template is shown.
    const std::map<int, bool> standardMarks{
        {CmdTemplateStandard, true}, {CmdTemplateExtended, false}, {CmdLoadFile, false}};
    TempDir dir;
    CharSetImage image;
    EditState edit;
    FakeDesktop desktop;
};

TEST_F(SetFilesTest, LoadingAnExtendedFileSwitchesToFourteenRows) {
    auto bytes = templateFile(kExtendedTemplate);
    // Row 13 of code 0x41 lies at 1024 + 5 * 128 + 65 = 1729, in the second kilobyte. The template
    // has 0 there, so 0x3C reaches the working rows only if the reload reads all 14 rows.
    bytes[rowOffset(0x41, 13)] = 0x3C;
    const auto path = dir.file("Zeichensätze mit Blank.bin");
    writeBytes(path, bytes);
    desktop.fileNames.push_back(path);

    loadFromFile(image, edit, desktop);

    ASSERT_EQ(desktop.openRequests.size(), 1u);
    EXPECT_EQ(desktop.openRequests[0],
              (FileRequest{"Zeichensatz-Datei auswählen", FileFilter::BinaryOrAll, ""}));
    EXPECT_EQ(image.size, 2048u);
    EXPECT_TRUE(image.extended);
    EXPECT_FALSE(image.readOnly);
    EXPECT_EQ(image.name, path);
    EXPECT_EQ(desktop.status[0], path);
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_TRUE(desktop.checked[CmdLoadFile]);
    EXPECT_FALSE(desktop.checked[CmdTemplateStandard]);
    EXPECT_FALSE(desktop.checked[CmdTemplateExtended]);
    EXPECT_EQ(edit.workingRows[13], 0x3C);  // the current code was reloaded with 14 rows
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);
}

TEST_F(SetFilesTest, LoadingANormalFileAfterAnExtendedSetClearsTheSecondKilobyte) {
    // The extended template has non-zero bytes in the second kilobyte, such as the note from 0x700
    // on, so leftovers would show if the smaller file were just copied over the front.
    loadTemplate(image, kExtendedTemplate);
    const auto path = dir.file("normal.bin");
    writeBytes(path, templateFile(kStandardTemplate));
    desktop.fileNames.push_back(path);
    loadFromFile(image, edit, desktop);
    EXPECT_EQ(image.size, 1024u);
    EXPECT_FALSE(image.extended);
    EXPECT_EQ(desktop.status[2], "normaler Zeichensatz 1K");
    for (std::size_t i = 1024; i < kBufferSize; ++i) ASSERT_EQ(image.buffer[i], 0) << i;
}

TEST_F(SetFilesTest, AFileOfTheWrongSizeKeepsTheSet) {
    const auto path = dir.file("short.bin");
    writeBytes(path, std::vector<std::uint8_t>(500, 0x55));
    desktop.fileNames.push_back(path);
    // The complement differs from the saved row whatever that holds, here 0xE3 against 0x1C.
    // Without a reload the two would still be unequal below.
    edit.workingRows[0] = static_cast<std::uint8_t>(~edit.savedRows[0]);  // edited on screen
    loadFromFile(image, edit, desktop);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Fehler");
    EXPECT_EQ(desktop.messages[0].text, "Vermutlich keine Zeichensatz-Datei.");
    EXPECT_EQ(desktop.messages[0].owner, Owner::None);
    EXPECT_EQ(image.size, 1024u);
    EXPECT_EQ(image.name, "Vorlage_ZG1");
    EXPECT_TRUE(image.readOnly);
    // The mark moves to the load command although the template stays; the name and the read-only
    // flag still describe the template.
    EXPECT_TRUE(desktop.checked[CmdLoadFile]);
    EXPECT_FALSE(desktop.checked[CmdTemplateStandard]);
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG1");
    // The current character was reloaded from the set that stayed.
    EXPECT_EQ(edit.workingRows, edit.savedRows);
    EXPECT_EQ(edit.savedRows[0], templateFile(kStandardTemplate)[rowOffset(0x41, 0)]);
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);

    // Saving afterwards writes the set that was there before, at its size.
    const auto target = dir.file("after.bin");
    desktop.fileNames.push_back(target);
    saveAs(image, edit, desktop);
    EXPECT_EQ(readBytes(target), templateFile(kStandardTemplate));
}

TEST_F(SetFilesTest, AFileThatCannotBeOpenedChangesNothing) {
    const auto unreadable = dir.file("locked.bin");
    writeBytes(unreadable, templateFile(kExtendedTemplate));
    fs::permissions(unreadable, fs::perms::none);
    std::vector<std::string> paths = {dir.file("missing.bin"), dir.path().string()};
    if (readBytes(unreadable).empty()) paths.push_back(unreadable);  // root reads anything

    for (const auto& path : paths) {
        // A fresh desktop for each path starts without marks or invalidated areas, so finding them
        // empty afterwards shows that the command touched neither.
        FakeDesktop fake;
        fake.fileNames.push_back(path);
        loadFromFile(image, edit, fake);
        EXPECT_EQ(fake.status[0], "Fehler") << path;
        EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{"Kann Datei nicht öffnen!"});
        EXPECT_EQ(image.name, "Vorlage_ZG1");
        EXPECT_EQ(image.size, 1024u);
        EXPECT_TRUE(fake.checked.empty());
        EXPECT_TRUE(fake.invalidated.empty());
    }
}

TEST_F(SetFilesTest, CancellingTheOpenDialogChangesNothing) {
    desktop.fileNames.push_back(std::nullopt);
    loadFromFile(image, edit, desktop);
    EXPECT_EQ(image.name, "Vorlage_ZG1");
    EXPECT_EQ(desktop.checked, standardMarks);
}

TEST_F(SetFilesTest, SavingTheTemplateMakesAFileSetThatCommitsToItsFile) {
    const auto path = dir.file("User_ZG.bin");
    desktop.fileNames.push_back(path);
    saveAs(image, edit, desktop);

    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(desktop.saveRequests[0],
              (FileRequest{"Zeichensatz speichern unter", FileFilter::Binary, "User_ZG.bin"}));
    EXPECT_EQ(readBytes(path), templateFile(kStandardTemplate));
    EXPECT_FALSE(image.readOnly);
    EXPECT_FALSE(image.extended);
    EXPECT_EQ(image.name, path);
    EXPECT_EQ(desktop.status[0], path);
    EXPECT_TRUE(desktop.messages.empty());

    // Saving has cleared the read-only flag and named the set after its file, so commit can write
    // there directly. Byte 65, row 0 of code 0x41, goes from 0x1C to 0xFF.
    setAll(edit, image, desktop);
    commit(edit, image, desktop);
    EXPECT_EQ(readBytes(path)[rowOffset(0x41, 0)], 0xFF);
    EXPECT_TRUE(desktop.saveRequests.size() == 1u) << "a file set commits without asking";
}

// Takes the set's file away as soon as the set is named after it, so reading it back fails.
class VanishingFileDesktop : public FakeDesktop {
  public:
    std::string doomed;
    // This relies on the order inside saveAs: write the file, show its name, read it back. If the
    // name were shown after the read, the read would succeed and the failure would not be tested.
    // Comparing with doomed keeps other texts in the same field, such as "Fehler", from removing
    // anything.
    void setStatus(StatusField field, const std::string& text) override {
        if (field == StatusField::Name && text == doomed) fs::remove(doomed);
        FakeDesktop::setStatus(field, text);
    }
};

TEST_F(SetFilesTest, ASavedFileThatCannotBeReadBackLeavesTheSetAsItWas) {
    // 0x81 replaces the template's 0x1C, so a kept buffer can be told from a template loaded
    // again. The working rows do not follow the buffer by themselves, hence the loadCurrent after
    // it.
    image.buffer[rowOffset(0x41, 0)] = 0x81;  // committed before, not in the template
    loadCurrent(edit, image, desktop);
    edit.workingRows[1] = 0x7E;  // not committed
    const auto before = image.buffer;
    const auto path = dir.file("User_ZG.bin");
    VanishingFileDesktop fake;
    fake.doomed = path;
    fake.fileNames.push_back(path);

    saveAs(image, edit, fake);
    ASSERT_FALSE(fs::exists(path));
    EXPECT_EQ(fake.status[0], "Fehler");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].caption, "Fehler");
    EXPECT_EQ(fake.messages[0].text, "Kann Datei nicht öffnen!");
    EXPECT_EQ(fake.messages[0].owner, Owner::None);
    // The write itself succeeded, so the set keeps the new name and is no longer read-only, even
    // though the name field now shows the error.
    EXPECT_EQ(image.name, path);
    EXPECT_FALSE(image.readOnly);
    EXPECT_EQ(image.size, 1024u);
    EXPECT_EQ(image.buffer, before);
    EXPECT_EQ(edit.workingRows, edit.savedRows);
    EXPECT_EQ(edit.workingRows[0], 0x81);
    ASSERT_FALSE(fake.invalidated.empty());
    EXPECT_EQ(fake.invalidated.back(), kWholeWindow);
}

TEST_F(SetFilesTest, SavingKeepsKindAndDropsAnUncommittedChange) {
    loadTemplate(image, kExtendedTemplate);
    loadCurrent(edit, image, desktop);
    // This changes the working rows only. Nothing commits them, so the reload after saving brings
    // the old rows back.
    invert(edit, image, desktop);
    const auto path = dir.file("ext.bin");
    desktop.fileNames.push_back(path);
    saveAs(image, edit, desktop);
    EXPECT_TRUE(image.extended);
    EXPECT_EQ(readBytes(path).size(), 2048u);
    EXPECT_EQ(edit.workingRows, edit.savedRows);
    EXPECT_EQ(desktop.status[2], "") << "the kind shown is left as it was";
    EXPECT_EQ(desktop.checked, standardMarks) << "the template check marks stay";
}

TEST_F(SetFilesTest, APendingClickDoesNotLandOnTheReloadedCharacter) {
    magnifierClick(edit, image, desktop, {460, 48},
                   PendingAction::Set);  // bit 7 of row 0 is clear in A
    // No paint comes between the clicks and the save, so an action is still waiting when the rows
    // are reloaded. saveAs has to drop it, or the next paint would change the fresh character.
    magnifierClick(edit, image, desktop, {540, 48}, PendingAction::Clear);
    desktop.fileNames.push_back(dir.file("saved.bin"));
    saveAs(image, edit, desktop);
    applyPendingAction(edit);  // what the next paint does
    EXPECT_EQ(edit.workingRows, edit.savedRows);
}

TEST_F(SetFilesTest, AnExistingTargetAsksAndNoBringsTheDialogBack) {
    const auto taken = dir.file("taken.bin");
    writeBytes(taken, {1, 2, 3});
    const auto other = dir.file("other.bin");
    // The first name leads to the question, and No leads to the hint and a second dialog.
    // other.bin does not exist yet, so the second round asks nothing and one queued answer is
    // enough.
    desktop.fileNames = {taken, other};
    desktop.answers = {Answer::No};
    saveAs(image, edit, desktop);

    ASSERT_EQ(desktop.saveRequests.size(), 2u);
    EXPECT_EQ(desktop.saveRequests[1].proposedName, taken);
    EXPECT_EQ(desktop.messageTexts(),
              (std::vector<std::string>{"Datei existiert bereits, überschreiben?",
                                        "Bitte anderen Dateinamen wählen."}));
    EXPECT_EQ(readBytes(taken).size(), 3u);
    EXPECT_EQ(readBytes(other).size(), 1024u);
    EXPECT_EQ(image.name, other);
}

TEST_F(SetFilesTest, CancelAtTheOverwriteQuestionWritesNothing) {
    const auto taken = dir.file("taken.bin");
    writeBytes(taken, {1, 2, 3});
    desktop.fileNames = {taken};
    // Cancel ends the whole command, whereas No would return to the file dialog.
    desktop.answers = {Answer::Cancel};
    saveAs(image, edit, desktop);
    EXPECT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(readBytes(taken).size(), 3u);
    EXPECT_TRUE(image.readOnly);
    EXPECT_EQ(image.name, "Vorlage_ZG1");
}

TEST_F(SetFilesTest, AFolderThatDoesNotExistCannotBeWritten) {
    // The missing folder is not created. Name and flag may change only after a successful write,
    // or the set would point at a file that does not exist.
    desktop.fileNames = {dir.file("nowhere/User_ZG.bin")};
    saveAs(image, edit, desktop);
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{"Schreiben nicht erfolgreich"});
    EXPECT_TRUE(image.readOnly);
    EXPECT_EQ(image.name, "Vorlage_ZG1");
}

}  // namespace
}  // namespace orb7
