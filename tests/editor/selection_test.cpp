/*
 * Checks what happens to an unsaved change when the user picks another character. selectCode first
 * lets askSaveFirst put the question, if there is a change that can be kept, and goes on unless
 * the answer is Cancel. It then refuses control codes, and otherwise loads the new character and
 * invalidates the magnifier and the overview. The tests compare the file, the set's buffer and the
 * editing state separately, because each answer affects them differently.
 */
#include "editor/selection.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/edit_commands.h"
#include "editor/editor_fixture.h"
#include "editor/save_first.h"
#include "screen/hit_test.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using test::EditorTest;
using test::imageBytes;
using test::readBytes;

TEST(IsControlCode, RefusesExactlyTheListedCodes) {
    const struct {
        int code;
        bool control;
    } cases[] = {{0x00, true},  {0x04, true},  {0x05, false}, {0x1F, false}, {0x20, true},
                 {0x24, true},  {0x25, false}, {0x30, false}, {0x5E, false}, {0x5F, true},
                 {0x60, false}, {0x7E, false}, {0x7F, true}};
    for (const auto& c : cases) EXPECT_EQ(isControlCode(c.code), c.control) << c.code;
}

class SelectCodeTest : public EditorTest {
  protected:
    // 41h of a file set with one pixel changed and tracked.
    void SetUp() override {
        useFileSet(false, 0x41);
        // Taken before the pixel changes, so it equals both the file and the buffer as long as
        // nothing is committed.
        original = imageBytes(image);
        changePixel(2, 0x01);
        ASSERT_TRUE(edit.modified);
        changed = edit.workingRows;
    }
    void expectSelected(int code) {
        EXPECT_EQ(edit.currentCode, code);
        EXPECT_EQ(desktop.codeField, codeFieldText(code));
        for (int r = 0; r < kNormalRows; ++r) {
            const auto row = static_cast<std::size_t>(r);
            EXPECT_EQ(edit.workingRows[row], image.buffer[rowOffset(code, r)]) << r;
            EXPECT_EQ(edit.savedRows[row], image.buffer[rowOffset(code, r)]) << r;
        }
        EXPECT_FALSE(edit.modified);
        // The list must match exactly, in this order. A test whose earlier steps invalidate more
        // has to remove those entries first.
        EXPECT_EQ(desktop.invalidated,
                  (std::vector<Rect>{magnifierRegion(false), kOverviewRegion}));
    }
    MessageRequest saveFirstQuestion() const {
        return {std::string(text::kQuestion), std::string(text::kSaveFirst), Buttons::YesNoCancel,
                Answer::Yes, Owner::MainWindow};
    }
    std::vector<std::uint8_t> original;
    GlyphRows changed{};
};

TEST_F(SelectCodeTest, YesCommitsToTheFileAndThenSelects) {
    desktop.answers = {Answer::Yes};
    selectCode(edit, image, desktop, 0x42);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], saveFirstQuestion());
    auto expected = original;
    // Just the one byte with the changed pixel may differ, in the file as well as in the buffer.
    expected[rowOffset(0x41, 2)] ^= 0x01;
    EXPECT_EQ(readBytes(setPath()), expected);
    EXPECT_EQ(imageBytes(image), expected);
    // Commit repaints everything; the selection then names its two regions.
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.front(), kWholeWindow);
    desktop.invalidated.erase(desktop.invalidated.begin());
    expectSelected(0x42);
}

TEST_F(SelectCodeTest, NoDropsTheChangeAndSelects) {
    desktop.answers = {Answer::No};
    selectCode(edit, image, desktop, 0x42);

    EXPECT_EQ(desktop.messages, std::vector<MessageRequest>{saveFirstQuestion()});
    EXPECT_EQ(readBytes(setPath()), original);
    EXPECT_EQ(imageBytes(image), original);
    expectSelected(0x42);
}

TEST_F(SelectCodeTest, CancelKeepsEverything) {
    desktop.answers = {Answer::Cancel};
    selectCode(edit, image, desktop, 0x42);

    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(edit.currentCode, 0x41);
    EXPECT_EQ(edit.workingRows, changed);
    EXPECT_TRUE(edit.modified);
    EXPECT_EQ(desktop.codeField, "41h");
    EXPECT_TRUE(desktop.invalidated.empty());
    EXPECT_EQ(readBytes(setPath()), original);
    EXPECT_EQ(imageBytes(image), original);
}

TEST_F(SelectCodeTest, ControlCodeAsksFirstThenRefusesAndKeepsTheCharacter) {
    // Kept to show that a refused code does not load any rows: the working and saved copies both
    // stay those of 41h.
    const GlyphRows saved = edit.savedRows;
    desktop.answers = {Answer::No};
    // The code comes from a click in the overview, and the point has to hit a character for the
    // result to be dereferenced. The question comes before the refusal, so the user is asked even
    // though the selection then fails.
    selectCode(edit, image, desktop, *hitOverview({70, 60}));

    const MessageRequest refusal{std::string(text::kError), std::string(text::kControlCode),
                                 Buttons::Ok, Answer::Ok, Owner::None};
    EXPECT_EQ(desktop.messages, (std::vector<MessageRequest>{saveFirstQuestion(), refusal}));
    EXPECT_EQ(edit.currentCode, 0x41);
    EXPECT_EQ(edit.workingRows, changed);
    EXPECT_EQ(edit.savedRows, saved);
    EXPECT_EQ(desktop.codeField, "41h");
    EXPECT_TRUE(desktop.invalidated.empty());
    EXPECT_EQ(readBytes(setPath()), original);
    // The change is still on screen, so the next paint marks it again.
    EXPECT_FALSE(edit.modified);
    updateChangeState(edit, image, desktop);
    EXPECT_TRUE(edit.modified);
}

TEST_F(SelectCodeTest, UnchangedCharacterIsSelectedWithoutAQuestion) {
    edit.workingRows = edit.savedRows;
    // SetUp left the character marked as modified, and restoring the rows alone does not clear
    // that mark.
    updateChangeState(edit, image, desktop);
    selectCode(edit, image, desktop, 0x7E);

    EXPECT_TRUE(desktop.messages.empty());
    expectSelected(0x7E);
}

TEST_F(SelectCodeTest, ControlCodeWithoutChangeOnlyShowsTheErrorBox) {
    edit.workingRows = edit.savedRows;
    updateChangeState(edit, image, desktop);
    selectCode(edit, image, desktop, 0x5F);

    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{std::string(text::kControlCode)});
    EXPECT_EQ(edit.currentCode, 0x41);
}

TEST_F(SelectCodeTest, FailedWriteIsReportedAndSelectionGoesOn) {
    // The directory does not exist, so the file cannot be created there and the write fails.
    image.name = (dir.path() / "missing" / "set.bin").string();
    desktop.answers = {Answer::Yes};
    selectCode(edit, image, desktop, 0x42);

    EXPECT_EQ(desktop.messageTexts(), (std::vector<std::string>{std::string(text::kSaveFirst),
                                                                std::string(text::kWriteFailed)}));
    // The commit still reaches the buffer, so the change is kept in memory although the file was
    // not written.
    EXPECT_EQ(image.buffer[rowOffset(0x41, 2)], changed[2]);
    EXPECT_EQ(edit.currentCode, 0x42);
    EXPECT_FALSE(std::filesystem::exists(image.name));
}

TEST_F(SelectCodeTest, AskSaveFirstAnswers) {
    const struct {
        Answer answer;
        bool fileMissing;
        SaveFirst result;
        bool written;
    } cases[] = {
        {Answer::Yes, false, SaveFirst::GoOn, true},
        {Answer::Yes, true, SaveFirst::WriteFailed, false},
        {Answer::No, false, SaveFirst::GoOn, false},
        {Answer::Cancel, false, SaveFirst::Cancel, false},
    };
    for (const auto& c : cases) {
        // File, name and buffer are put back for each case, because a Yes changes them. The buffer
        // has to be restored before select, which loads the rows from it; the changed rows go in
        // last, or select would overwrite them.
        test::writeBytes(setPath(), original);
        image.name = c.fileMissing ? dir.file("missing/set.bin") : setPath();
        std::copy(original.begin(), original.end(), image.buffer.begin());
        select(0x41);
        edit.workingRows = changed;
        desktop.messages.clear();
        desktop.answers = {c.answer};

        EXPECT_EQ(askSaveFirst(edit, image, desktop, text::kQuitQuestion, Leaving::Character),
                  c.result);

        ASSERT_FALSE(desktop.messages.empty());
        // Looks at the first box only, as a failed write may be followed by another. The caption
        // is the one passed in, here a different one from the question asked on selection.
        EXPECT_EQ(desktop.messages[0].caption, text::kQuitQuestion);
        // With the missing directory this still reads the original path, which must then be
        // unchanged.
        EXPECT_EQ(readBytes(setPath()) != original, c.written);
        // askSaveFirst only settles the change; moving to another character is left to selectCode.
        EXPECT_EQ(edit.currentCode, 0x41);
    }
}

// Nothing to lose: an unchanged character, or a change to a template, which can never be
// saved into it.
TEST_F(SelectCodeTest, NothingIsAskedWithoutAChangeToKeep) {
    const struct {
        const char* name;
        bool onTemplate;
    } cases[] = {{"unchanged file set", false}, {"changed template", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.onTemplate) {
            useTemplate(kStandardTemplate);
            changePixel(2, 0x01);
        } else {
            // The modified flag from SetUp is still true here, so the missing question shows that
            // the rows decide and not a flag from an earlier paint.
            edit.workingRows = edit.savedRows;
        }
        const auto before = imageBytes(image);
        desktop.messages.clear();

        EXPECT_EQ(askSaveFirst(edit, image, desktop, text::kQuestion, Leaving::Character),
                  SaveFirst::GoOn);
        EXPECT_TRUE(desktop.messages.empty());

        selectCode(edit, image, desktop, 0x42);
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_EQ(edit.currentCode, 0x42);
        EXPECT_EQ(imageBytes(image), before);
    }
}

// A click or a button press whose paint has not come yet is still a change the user would
// lose: it is asked about and committed with the rest.
TEST_F(SelectCodeTest, UnpaintedEditsCountAsAChange) {
    const struct {
        const char* name;
        void (*edit)(EditState&, const CharSetImage&, Desktop&);
        std::uint8_t row0Bits;  // set in row 0 of 41h by the edit
    } cases[] = {
        {"magnifier click",
         [](EditState& e, const CharSetImage& i, Desktop& d) {
             magnifierClick(e, i, d, {460, 48}, PendingAction::Set);
         },
         0x80},
        {"set all", [](EditState& e, const CharSetImage& i, Desktop& d) { setAll(e, i, d); }, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(setPath(), original);
        std::copy(original.begin(), original.end(), image.buffer.begin());
        select(0x41);
        // Brings the flag to false before the edit. The edit does not update it, so the question
        // below can only come from looking at the pending click and the rows.
        updateChangeState(edit, image, desktop);
        ASSERT_FALSE(edit.modified);
        desktop.messages.clear();
        c.edit(edit, image, desktop);
        desktop.answers = {Answer::Yes};

        selectCode(edit, image, desktop, 0x42);

        EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{std::string(text::kSaveFirst)});
        const auto offset = rowOffset(0x41, 0);
        // The bits are added to the row the file held before, so the click contributes 80h and
        // leaves the other pixels alone.
        EXPECT_EQ(readBytes(setPath())[offset], original[offset] | c.row0Bits);
        // A click left pending would be applied by the next paint to 42h, the wrong character.
        EXPECT_EQ(edit.pendingAction, PendingAction::None);
        EXPECT_EQ(edit.workingRows[0], image.buffer[rowOffset(0x42, 0)]);
    }
}

}  // namespace
}  // namespace orb7
