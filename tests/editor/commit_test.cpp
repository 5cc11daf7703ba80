/*
 * Follows a character from the working rows into the set's image and on into the file. Commit
 * changes the image first and writes afterwards, so a failed or cancelled write still leaves the
 * character in the set on screen. For a set loaded from a file the target is already known; for a
 * built-in template commit reports that it is read-only and asks for a file name, repeating the
 * dialog if the user declines to overwrite. The fake desktop is given file names and answers in
 * advance and records messages, dialogs and repaints.
 */
#include "editor/commit.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/edit_commands.h"
#include "editor/editor_fixture.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::EditorTest;
using test::imageBytes;
using test::readBytes;
using test::writeBytes;

class CommitTest : public EditorTest {
  protected:
    // Image bytes taken ahead of the commit; tests patch or compare them to show that nothing else
    // moved.
    std::vector<std::uint8_t> before;
};

TEST_F(CommitTest, FileSetWritesTheCharacterIntoImageAndFile) {
    useFileSet(false, 0x41);
    before = imageBytes(image);
    edit.workingRows[0] = 0xF0;
    edit.workingRows[7] = 0x81;
    // Commit does not refresh the flag or the buttons, so change tracking runs once before it and
    // once after it.
    updateChangeState(edit, image, desktop);
    ASSERT_TRUE(edit.modified);
    ASSERT_TRUE(desktop.enabled.at(Control::CommitButton));
    ASSERT_TRUE(desktop.enabled.at(Control::UndoButton));

    EXPECT_EQ(commit(edit, image, desktop), CommitResult::Saved);

    // Just two bytes may differ from the old image, row 0 and row 7 of character 41h. Comparing
    // the complete contents would expose a write to a neighbouring character.
    auto expected = before;
    expected[rowOffset(0x41, 0)] = 0xF0;
    expected[rowOffset(0x41, 7)] = 0x81;
    EXPECT_EQ(imageBytes(image), expected);
    EXPECT_EQ(readBytes(setPath()), expected);
    // The saved rows must catch up with the working rows, or change tracking would still see a
    // difference after the commit.
    EXPECT_EQ(edit.savedRows, edit.workingRows);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.invalidated, std::vector<Rect>{kWholeWindow});
    EXPECT_EQ(image.name, setPath());
    // Commit leaves the flag to change tracking, which now finds nothing to commit.
    EXPECT_TRUE(edit.modified);
    updateChangeState(edit, image, desktop);
    EXPECT_FALSE(edit.modified);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
}

TEST_F(CommitTest, NormalSetIgnoresRowsEightToThirteen) {
    useFileSet(false, 0x41);
    before = imageBytes(image);
    // Fills the rows a normal set does not use. If commit copied them, they would show up in the
    // second kilobyte of the buffer, which is checked for zeros below.
    for (std::size_t r = kNormalRows; r < kMaxRows; ++r) edit.workingRows[r] = 0xFF;

    EXPECT_EQ(commit(edit, image, desktop), CommitResult::Saved);

    EXPECT_EQ(image.size, kNormalSize);
    EXPECT_EQ(readBytes(setPath()), before);
    for (std::size_t i = kNormalSize; i < kBufferSize; ++i) ASSERT_EQ(image.buffer[i], 0) << i;
}

// The size written is decided by content, not by the extended flag: a second kilobyte full of
// zeros is dropped, and a single set byte keeps it. The image stays marked as extended either way.
TEST_F(CommitTest, SizeOfAnExtendedSetFollowsItsSecondKilobyte) {
    const struct {
        std::uint8_t lowestRow;
        std::uint32_t size;
    } cases[] = {{0x00, kNormalSize}, {0x18, kExtendedSize}};
    for (const auto& c : cases) {
        useFileSet(true, 0x41);
        // Only 41h has anything in the second kilobyte.
        std::fill(image.buffer.begin() + kNormalSize, image.buffer.begin() + kExtendedSize, 0);
        // Planted in the image so that the commit has something to overwrite. The working row 12
        // is zeroed below, so if the size were taken before the character is copied in, the 0x3C
        // would wrongly keep the long size.
        image.buffer[rowOffset(0x41, 12)] = 0x3C;
        select(0x41);
        std::fill(edit.workingRows.begin() + kNormalRows, edit.workingRows.end(), 0);
        // The one byte that decides the case: with 0x00 nothing is left in the second kilobyte and
        // the file gets the normal size, with 0x18 it gets the extended size.
        edit.workingRows[13] = c.lowestRow;
        before = imageBytes(image);

        EXPECT_EQ(commit(edit, image, desktop), CommitResult::Saved);

        EXPECT_EQ(image.size, c.size);
        EXPECT_TRUE(image.extended);
        const auto file = readBytes(setPath());
        ASSERT_EQ(file.size(), c.size);
        EXPECT_EQ(file[rowOffset(0x41, 0)], before[rowOffset(0x41, 0)]);
        // Rows 12 and 13 lie in the second kilobyte, beyond the end of the shorter file, so they
        // may be read for the long one only.
        if (c.size == kExtendedSize) {
            EXPECT_EQ(file[rowOffset(0x41, 12)], 0);
            EXPECT_EQ(file[rowOffset(0x41, 13)], c.lowestRow);
        }
    }
}

// A write error does not roll back the character. The image, the saved rows and the set's name
// keep their new or current values, and the user sees one error box.
TEST_F(CommitTest, FailedWriteIsReportedAndTheCharacterStaysCommitted) {
    useFileSet(false, 0x41);
    // The folder "gone" does not exist, which makes opening the file for writing fail.
    const std::string missing = dir.file("gone/set.bin");
    image.name = missing;
    edit.workingRows[3] = 0x99;

    EXPECT_EQ(commit(edit, image, desktop), CommitResult::Failed);

    const MessageRequest failure{std::string(text::kError), std::string(text::kWriteFailed),
                                 Buttons::Ok, Answer::Ok, Owner::MainWindow};
    EXPECT_EQ(desktop.messages, std::vector<MessageRequest>{failure});
    EXPECT_EQ(image.buffer[rowOffset(0x41, 3)], 0x99);
    EXPECT_EQ(edit.savedRows, edit.workingRows);
    EXPECT_EQ(image.name, missing);
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(CommitTest, UnpaintedClickIsCommittedToo) {
    useFileSet(false, 0x41);
    // Leaves a click on column 7 of row 0 waiting for the paint. Commit must apply it before
    // copying the rows, or the file would lack the point.
    magnifierClick(edit, image, desktop, {600, 48}, PendingAction::Set);

    commit(edit, image, desktop);

    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    // The stored row is 0x1C and column 7 is bit 0, so the file must hold 0x1D.
    EXPECT_EQ(readBytes(setPath())[rowOffset(0x41, 0)], 0x1C | 0x01);
}

// Starts each test from a template with one changed row that has not been committed yet.
class TemplateCommitTest : public EditorTest {
  protected:
    void SetUp() override {
        useTemplate(kStandardTemplate, 0x41);
        edit.workingRows[1] = 0x7E;
        // Built from the untouched image plus the new row, so it describes the set after a commit
        // without relying on commit itself.
        expected = imageBytes(image);
        expected[rowOffset(0x41, 1)] = 0x7E;
    }
    // The request expected from the save dialog; just the proposed name varies between calls.
    FileRequest dialog(const std::string& proposal) const {
        return {std::string(text::kSaveSetTitle), FileFilter::Binary, proposal};
    }
    // Checks that the image kept its identity: a save that did not happen must not give it a file
    // name or lift the write protection.
    void expectStillTheTemplate() {
        EXPECT_TRUE(image.readOnly);
        EXPECT_FALSE(image.extended);
        EXPECT_EQ(image.name, kStandardTemplate);
    }
    std::vector<std::uint8_t> expected;
};

TEST_F(TemplateCommitTest, AsksForANewFileAndWritesThere) {
    const auto target = dir.file("mine.bin");
    desktop.fileNames = {target};

    EXPECT_EQ(commit(edit, image, desktop), CommitResult::Saved);

    const MessageRequest readOnly{std::string(text::kError), std::string(text::kTemplateReadOnly),
                                  Buttons::Ok, Answer::Ok, Owner::MainWindow};
    EXPECT_EQ(desktop.messages, std::vector<MessageRequest>{readOnly});
    EXPECT_EQ(desktop.saveRequests, std::vector<FileRequest>{dialog("BM.bin")});
    EXPECT_EQ(readBytes(target), expected);
    EXPECT_EQ(imageBytes(image), expected);
    EXPECT_EQ(image.name, target);
    EXPECT_EQ(desktop.status[0], target);
    // Saving elsewhere renames the set but does not make it writable, which is what forces the
    // second round below.
    EXPECT_TRUE(image.readOnly);
    EXPECT_FALSE(image.extended);
    EXPECT_EQ(desktop.invalidated, std::vector<Rect>{kWholeWindow});

    // Still read-only, so the next commit asks for a file again.
    edit.workingRows[2] = 0x00;
    // An empty entry stands for a cancelled dialog.
    desktop.fileNames = {std::nullopt};
    EXPECT_EQ(commit(edit, image, desktop), CommitResult::NotSaved);
    EXPECT_EQ(desktop.messages.size(), 2u);
    // The proposal is "BM.bin" again, not the file chosen a moment ago.
    EXPECT_EQ(desktop.saveRequests.back(), dialog("BM.bin"));
    EXPECT_EQ(readBytes(target), expected);
}

TEST_F(TemplateCommitTest, NoAtOverwriteOpensTheDialogAgainWithTheChosenName) {
    const auto existing = dir.file("old.bin");
    const std::vector<std::uint8_t> old(1024, 0x55);
    writeBytes(existing, old);
    const auto target = dir.file("new.bin");
    desktop.fileNames = {existing, target};
    // The answer to the question whether to overwrite. Declining must not end the commit but lead
    // to a hint and a second dialog, which now proposes the name just refused.
    desktop.answers = {Answer::No};

    EXPECT_EQ(commit(edit, image, desktop), CommitResult::Saved);

    EXPECT_EQ(desktop.saveRequests, (std::vector<FileRequest>{dialog("BM.bin"), dialog(existing)}));
    EXPECT_EQ(desktop.messageTexts(),
              (std::vector<std::string>{std::string(text::kTemplateReadOnly),
                                        std::string(text::kFileExists),
                                        std::string(text::kChooseOtherName)}));
    // The refused file must keep its 1024 bytes of 0x55.
    EXPECT_EQ(readBytes(existing), old);
    EXPECT_EQ(readBytes(target), expected);
    EXPECT_EQ(image.name, target);
}

TEST_F(TemplateCommitTest, EndsWithoutWritingAfterCancelOrFailure) {
    const struct {
        const char* name;
        std::optional<std::string> chosen;
        // Left empty where the chosen path does not exist or no path was chosen, as no question
        // comes up then.
        std::optional<Answer> overwrite;  // asked when the chosen file exists
        CommitResult result;
        bool reportsFailure;
    } cases[] = {
        {"dialog cancelled", std::nullopt, std::nullopt, CommitResult::NotSaved, false},
        {"overwrite cancelled", "old.bin", Answer::Cancel, CommitResult::NotSaved, false},
        {"folder missing", "missing/x.bin", std::nullopt, CommitResult::Failed, true},
    };
    const auto existing = dir.file("old.bin");
    const std::vector<std::uint8_t> old(1024, 0x55);
    writeBytes(existing, old);
    // The cases share one image. The first commit already puts the character into it, and the
    // later ones must still ask for a file, because the set remains a read-only template.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.messages.clear();
        desktop.fileNames = {c.chosen ? std::optional(dir.file(*c.chosen)) : std::nullopt};
        if (c.overwrite) desktop.answers = {*c.overwrite};

        EXPECT_EQ(commit(edit, image, desktop), c.result);

        const auto texts = desktop.messageTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), text::kTemplateReadOnly);
        // Compares two booleans: the write error has to be the last message when a failure is
        // expected and must not be the last one otherwise.
        EXPECT_EQ(texts.back() == text::kWriteFailed, c.reportsFailure);
        EXPECT_EQ(desktop.saveRequests.back(), dialog("BM.bin"));
        // Leftover names or answers would mean that an expected dialog or question never appeared.
        EXPECT_TRUE(desktop.fileNames.empty());
        EXPECT_TRUE(desktop.answers.empty());
        expectStillTheTemplate();
        // The character is in the set on screen whatever became of the file.
        EXPECT_EQ(imageBytes(image), expected);
        EXPECT_EQ(readBytes(existing), old);
    }
    // Commit must not create the missing folder to make the write succeed.
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

}  // namespace
}  // namespace orb7
