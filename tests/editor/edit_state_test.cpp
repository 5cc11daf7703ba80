/*
 * Checks how the rows of one character travel from the set's buffer into a working and a saved
 * copy, and how the difference between the copies drives the buttons and the modified flag.
 * loadCurrent fills both copies, applyPendingAction changes the working one, and updateChangeState
 * compares the two. A normal set uses rows 0 to 7 and an extended set rows 0 to 13, so the load,
 * compare and tracking tests cover both kinds and look closely at the rows past the eighth.
 */
#include "editor/edit_state.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"

namespace orb7 {
namespace {

using test::EditorTest;

TEST(CodeFieldText, TwoUpperCaseHexDigitsAndH) {
    const struct {
        // Codes below 10h keep their leading zero, so 5 gives "05h" and not "5h".
        int code;
        const char* text;
    } cases[] = {{0x30, "30h"}, {0x7E, "7Eh"}, {0x05, "05h"},
                 {0x00, "00h"}, {0x7F, "7Fh"}, {0x0A, "0Ah"}};
    for (const auto& c : cases) EXPECT_EQ(codeFieldText(c.code), c.text) << c.code;
}

class LoadCurrentTest : public EditorTest {
  protected:
    void SetUp() override {
        // The value depends on the byte's position. Row 8 of 47h is byte 1024 + 71 = 1095, which
        // holds 1095 * 13 + 1 = 14236, cut to 9Ch, and so differs from both fill values below.
        for (std::size_t i = 0; i < kExtendedSize; ++i)
            image.buffer[i] = static_cast<std::uint8_t>(i * 13 + 1);
        image.size = kExtendedSize;
        // The two copies get different fill values, so a row that must stay untouched can be told
        // apart in each of them.
        edit.workingRows.fill(0xA5);
        edit.savedRows.fill(0x5A);
        edit.currentCode = 0x47;
    }
    std::uint8_t imageRow(int row) const { return image.buffer[rowOffset(0x47, row)]; }
};

TEST_F(LoadCurrentTest, NormalSetTakesEightRowsAndLeavesTheRestAlone) {
    image.extended = false;
    loadCurrent(edit, image, desktop);
    for (int r = 0; r < kNormalRows; ++r) {
        EXPECT_EQ(edit.workingRows[static_cast<std::size_t>(r)], imageRow(r)) << r;
        EXPECT_EQ(edit.savedRows[static_cast<std::size_t>(r)], imageRow(r)) << r;
    }
    for (std::size_t r = kNormalRows; r < kMaxRows; ++r) {
        EXPECT_EQ(edit.workingRows[r], 0xA5) << r;
        EXPECT_EQ(edit.savedRows[r], 0x5A) << r;
    }
    EXPECT_EQ(desktop.codeField, "47h");
}

TEST_F(LoadCurrentTest, ExtendedSetTakesRowsEightToThirteenFromTheSecondKilobyte) {
    image.extended = true;
    loadCurrent(edit, image, desktop);
    for (int r = 0; r < kMaxRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        EXPECT_EQ(edit.workingRows[row], imageRow(r)) << r;
        EXPECT_EQ(edit.savedRows[row], imageRow(r)) << r;
    }
    // The loop takes its expected bytes from rowOffset through imageRow. This fixed offset checks
    // the layout without that function.
    EXPECT_EQ(edit.workingRows[8], image.buffer[1024 + 0x47]);
}

TEST(RowsEqual, ComparesOnlyTheRowsOfTheKindOfSet) {
    const GlyphRows base{};
    for (int r = 0; r < kMaxRows; ++r) {
        GlyphRows other = base;
        // One differing pixel is enough: in row 3 it makes both comparisons fail, in row 9 only
        // the extended one.
        other[static_cast<std::size_t>(r)] = 0x10;
        EXPECT_EQ(rowsEqual(base, other, false), r >= kNormalRows) << r;
        EXPECT_FALSE(rowsEqual(base, other, true)) << r;
    }
    EXPECT_TRUE(rowsEqual(base, base, true));
}

struct TrackingCase {
    const char* name;
    bool readOnly;
    bool extended;
    int changedRow;  // -1 for no change
    bool commitEnabled;
    bool undoEnabled;
    bool modified;
};
// Test names and failure messages show the case by its name.
void PrintTo(const TrackingCase& c, std::ostream* os) { *os << c.name; }

class ChangeTrackingTest : public EditorTest, public ::testing::WithParamInterface<TrackingCase> {};

// Undo follows any difference in the rows the set uses, while commit and modified also need a set
// that is not read-only.
TEST_P(ChangeTrackingTest, ButtonsAndModifiedFollowTheRows) {
    const TrackingCase& c = GetParam();
    useFileSet(c.extended);
    // This has to come after useFileSet, which sets readOnly to false.
    image.readOnly = c.readOnly;
    // Start from the opposite of what is expected, so every field has to be written.
    desktop.enabled[Control::CommitButton] = !c.commitEnabled;
    desktop.enabled[Control::UndoButton] = !c.undoEnabled;
    edit.modified = !c.modified;
    // XOR flips the pixel whatever the row holds, so the row is certain to change.
    if (c.changedRow >= 0) edit.workingRows[static_cast<std::size_t>(c.changedRow)] ^= 0x08;

    updateChangeState(edit, image, desktop);

    EXPECT_EQ(desktop.enabled[Control::CommitButton], c.commitEnabled);
    EXPECT_EQ(desktop.enabled[Control::UndoButton], c.undoEnabled);
    EXPECT_EQ(edit.modified, c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ChangeTrackingTest,
    ::testing::Values(TrackingCase{"FileSetUnchanged", false, false, -1, false, false, false},
                      TrackingCase{"FileSetChanged", false, false, 3, true, true, true},
                      TrackingCase{"FileSetRowNineOfNormalSet", false, false, 9, false, false,
                                   false},
                      TrackingCase{"ExtendedFileSetRowNine", false, true, 9, true, true, true},
                      TrackingCase{"TemplateChanged", true, false, 0, false, true, false},
                      TrackingCase{"ExtendedTemplateChanged", true, true, 13, false, true, false},
                      TrackingCase{"TemplateUnchanged", true, true, -1, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ApplyPendingAction, SetsOrClearsOneBitAndForgetsTheAction) {
    // Column 0 is the top bit, so the mask is 80h shifted right by the column: column 3 gives 10h.
    // Setting a set bit or clearing a clear one changes nothing, which rules out a toggle.
    const struct {
        PendingAction action;
        int column;
        int row;
        std::uint8_t before;
        std::uint8_t after;
    } cases[] = {
        {PendingAction::Set, 0, 0, 0x00, 0x80},    {PendingAction::Set, 7, 13, 0x00, 0x01},
        {PendingAction::Set, 3, 5, 0x10, 0x10},    {PendingAction::Clear, 0, 2, 0xFF, 0x7F},
        {PendingAction::Clear, 7, 13, 0x81, 0x80}, {PendingAction::Clear, 4, 1, 0x00, 0x00},
        {PendingAction::None, 0, 0, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        EditState edit;
        // A non-zero background shows a change that lands in a wrong row, because whole arrays are
        // compared below.
        edit.workingRows.fill(0x42);
        edit.workingRows[static_cast<std::size_t>(c.row)] = c.before;
        GlyphRows expected = edit.workingRows;
        expected[static_cast<std::size_t>(c.row)] = c.after;
        edit.pendingAction = c.action;
        edit.pendingColumn = c.column;
        edit.pendingRow = c.row;

        applyPendingAction(edit);

        EXPECT_EQ(edit.workingRows, expected) << c.column << "," << c.row;
        EXPECT_EQ(edit.pendingAction, PendingAction::None);
    }
}

}  // namespace
}  // namespace orb7
