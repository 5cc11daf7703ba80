/*
 * Follows edits from the mouse click or button to the rows on screen. A click in the magnifier
 * only records a pending action and invalidates the region, and applyPendingAction, which the
 * paint runs, later changes the row. Button commands change the working rows at once, after
 * dealing with a click that is still pending, and leave the buttons to updateChangeState. The pure
 * row transforms are checked first against fixed results, so the command tests can use them as
 * their expected values.
 */
#include "editor/editing.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_fixture.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using test::EditorTest;

class MagnifierClickTest : public EditorTest {};

TEST_F(MagnifierClickTest, RecordsTheClickForThePaint) {
    for (bool extended : {false, true}) {
        // Loading through the fixture also empties the list of invalidated regions, so the second
        // pass again expects exactly one entry.
        useFileSet(extended, 0x0F);  // empty in the standard set
        edit.workingRows.fill(0);
        magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);

        // The click points used in these tests lie 20 apart for neighbouring squares, starting at
        // 460, 48 for column 0, row 0. The point 480, 68 is therefore column 1, row 1.
        EXPECT_EQ(edit.pendingAction, PendingAction::Set);
        EXPECT_EQ(edit.pendingColumn, 0);
        EXPECT_EQ(edit.pendingRow, 0);
        EXPECT_EQ(edit.workingRows[0], 0) << "changed before the paint";
        EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(extended)});

        applyPendingAction(edit);
        EXPECT_EQ(edit.workingRows[0], 0x80);
    }
}

TEST_F(MagnifierClickTest, RightClickClearsTheBottomRightPixel) {
    useFileSet(true, 0x41);
    edit.workingRows[13] = 0xFF;
    // From the first square this is (600 - 460) / 20 = 7 columns and (308 - 48) / 20 = 13 rows,
    // the last pixel of an extended character. Its mask is 01h, so FFh becomes FEh.
    magnifierClick(edit, image, desktop, {600, 308}, PendingAction::Clear);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[13], 0xFE);
}

TEST_F(MagnifierClickTest, MissIsIgnored) {
    useFileSet(false, 0x41);
    // The point lies 10 to the left of the one that hits column 0. A miss must not invalidate
    // anything either, or it would cause a needless repaint.
    magnifierClick(edit, image, desktop, {450, 48}, PendingAction::Set);
    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    EXPECT_TRUE(desktop.invalidated.empty());
}

TEST_F(MagnifierClickTest, TwoClicksBeforeAPaintBothTakeEffect) {
    useFileSet(false, 0x0F);
    edit.workingRows.fill(0);
    magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);
    magnifierClick(edit, image, desktop, {480, 68}, PendingAction::Set);
    // One call stands for one paint, yet two pixels must appear. The first click therefore has to
    // reach the rows when the second is recorded, instead of being overwritten by it.
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[0], 0x80);
    EXPECT_EQ(edit.workingRows[1], 0x40);

    // In the order given: set then clear of one square leaves it clear.
    magnifierClick(edit, image, desktop, {500, 88}, PendingAction::Set);
    magnifierClick(edit, image, desktop, {500, 88}, PendingAction::Clear);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[2], 0x00);
}

TEST_F(MagnifierClickTest, RowsBelowTheEighthDoNotCountInTheNormalSet) {
    useFileSet(false, 0x41);
    // The point is (248 - 48) / 20 = 10 rows down, beyond the eight that a normal set stores. The
    // click is still carried out in the working rows, but it must not count as a change.
    magnifierClick(edit, image, desktop, {460, 248}, PendingAction::Set);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[10], 0x80);
    // Switched on beforehand, so that the final check proves updateChangeState switched it off.
    desktop.enabled[Control::UndoButton] = true;
    updateChangeState(edit, image, desktop);
    EXPECT_FALSE(edit.modified);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
}

// Rows 8 to 13 differ from rows 0 to 7, so a shift that moves the wrong rows shows.
constexpr GlyphRows kSample{0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF,
                            0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

struct TransformCase {
    const char* name;
    // A std::function holds both the plain functions and the lambdas that fix the kind of set for
    // the vertical shifts.
    std::function<GlyphRows(const GlyphRows&)> transform;
    GlyphRows expected;
};
// Test names and failure messages show the case by its name.
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, ChangesTheSample) {
    EXPECT_EQ(GetParam().transform(kSample), GetParam().expected);
}

// Pixels pushed over the edge are lost and do not come back on the other side: 81h becomes 02h to
// the left and 40h to the right. Horizontal shifts, inverting and setting take no kind of set and
// change all fourteen rows, while a vertical shift has to know where the character ends.
INSTANTIATE_TEST_SUITE_P(
    Rows, TransformTest,
    ::testing::Values(TransformCase{"Left",
                                    shiftedLeft,
                                    {0x02, 0x84, 0x48, 0x30, 0x78, 0xFC, 0xFE, 0x02, 0x22, 0x44,
                                     0x66, 0x88, 0xAA, 0xCC}},
                      TransformCase{"Right",
                                    shiftedRight,
                                    {0x40, 0x21, 0x12, 0x0C, 0x1E, 0x3F, 0x7F, 0x00, 0x08, 0x11,
                                     0x19, 0x22, 0x2A, 0x33}},
                      // Normal set: row 7 empties, rows 8 to 13 stay.
                      TransformCase{"UpNormal",
                                    [](const GlyphRows& r) { return shiftedUp(r, false); },
                                    {0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x00, 0x11, 0x22,
                                     0x33, 0x44, 0x55, 0x66}},
                      // Extended set: row 8 moves into row 7 and row 13 empties.
                      TransformCase{"UpExtended",
                                    [](const GlyphRows& r) { return shiftedUp(r, true); },
                                    {0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x11, 0x22, 0x33,
                                     0x44, 0x55, 0x66, 0x00}},
                      // Normal set: the old row 7 is dropped, rows 8 to 13 stay.
                      TransformCase{"DownNormal",
                                    [](const GlyphRows& r) { return shiftedDown(r, false); },
                                    {0x00, 0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x11, 0x22,
                                     0x33, 0x44, 0x55, 0x66}},
                      TransformCase{"DownExtended",
                                    [](const GlyphRows& r) { return shiftedDown(r, true); },
                                    {0x00, 0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x11,
                                     0x22, 0x33, 0x44, 0x55}},
                      TransformCase{"Invert",
                                    inverted,
                                    {0x7E, 0xBD, 0xDB, 0xE7, 0xC3, 0x81, 0x00, 0xFE, 0xEE, 0xDD,
                                     0xCC, 0xBB, 0xAA, 0x99}},
                      TransformCase{"SetAll",
                                    [](const GlyphRows&) { return allSet(); },
                                    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TransformProperties, RepeatedShiftsClearAndInvertingTwiceRestores) {
    for (const GlyphRows& start : {kSample, allSet()}) {
        GlyphRows right = start, left = start, up = start, down = start;
        // Eight steps are just enough to empty eight columns or the eight rows of a normal set.
        // After seven steps to the left, a row of FFh would still hold 80h.
        for (int i = 0; i < 8; ++i) {
            right = shiftedRight(right);
            left = shiftedLeft(left);
            up = shiftedUp(up, false);
            down = shiftedDown(down, false);
        }
        EXPECT_EQ(right, GlyphRows{});
        EXPECT_EQ(left, GlyphRows{});
        for (std::size_t r = 0; r < kMaxRows; ++r) {
            // The vertical shifts ran for a normal set, so rows 8 to 13 must still hold their
            // starting values.
            const std::uint8_t kept = r < kNormalRows ? 0 : start[r];
            EXPECT_EQ(up[r], kept) << r;
            EXPECT_EQ(down[r], kept) << r;
        }
        EXPECT_EQ(inverted(inverted(start)), start);
    }
}

using Command = void (*)(EditState&, const CharSetImage&, Desktop&);

class ButtonCommandTest : public EditorTest {};

TEST_F(ButtonCommandTest, CommandsChangeTheWorkingRowsForTheKindOfSet) {
    const struct {
        const char* name;
        Command command;
        // The effect receives the kind of set as well, which lets shiftedUp and shiftedDown stand
        // in the table directly; the others ignore it.
        std::function<GlyphRows(const GlyphRows&, bool)> effect;
    } cases[] = {
        {"<", shiftLeft, [](const GlyphRows& r, bool) { return shiftedLeft(r); }},
        {">", shiftRight, [](const GlyphRows& r, bool) { return shiftedRight(r); }},
        {"^", shiftUp, shiftedUp},
        {"v", shiftDown, shiftedDown},
        {"I", invert, [](const GlyphRows& r, bool) { return inverted(r); }},
        {"A", setAll, [](const GlyphRows&, bool) { return allSet(); }},
    };
    for (bool extended : {false, true}) {
        useFileSet(extended, 0x41);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (extended ? " extended" : " normal"));
            // Each command starts again from the sample, since the previous one has changed the
            // rows and added an invalidated region.
            edit.workingRows = kSample;
            edit.savedRows = kSample;
            desktop.invalidated.clear();

            c.command(edit, image, desktop);

            EXPECT_EQ(edit.workingRows, c.effect(kSample, extended));
            // A command must leave the saved rows alone, because undo and the change tracking both
            // rely on them.
            EXPECT_EQ(edit.savedRows, kSample);
            EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(extended)});
        }
    }
}

TEST_F(ButtonCommandTest, UndoRestoresAllRowsAndTrackingThenDisablesBoth) {
    useFileSet(false, 0x41);
    // Taken before setAll, which overwrites all fourteen rows. The comparison after undo therefore
    // also covers rows 8 to 13, which a normal set does not store.
    const GlyphRows saved = edit.savedRows;
    setAll(edit, image, desktop);
    updateChangeState(edit, image, desktop);
    // Without this the checks for disabled buttons at the end could pass although nothing had ever
    // been enabled.
    ASSERT_TRUE(desktop.enabled[Control::CommitButton]);
    ASSERT_TRUE(edit.modified);

    undo(edit, image, desktop);

    EXPECT_EQ(edit.workingRows, saved);
    EXPECT_EQ(desktop.invalidated.back(), magnifierRegion(false));
    updateChangeState(edit, image, desktop);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(edit.modified);
}

TEST_F(ButtonCommandTest, InvertTwiceLeavesNothingToCommit) {
    useFileSet(true, 0x41);
    const GlyphRows saved = edit.savedRows;
    invert(edit, image, desktop);
    updateChangeState(edit, image, desktop);
    ASSERT_TRUE(desktop.enabled[Control::UndoButton]);
    ASSERT_TRUE(desktop.enabled[Control::CommitButton]);

    // Tracking compares rows and does not count commands, so two inversions that cancel out leave
    // the character unmodified.
    invert(edit, image, desktop);
    updateChangeState(edit, image, desktop);

    EXPECT_EQ(edit.workingRows, saved);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(edit.modified);
}

TEST_F(ButtonCommandTest, AnUnpaintedClickComesBeforeTheCommand) {
    useFileSet(false, 0x0F);
    edit.workingRows.fill(0);
    edit.savedRows.fill(0);

    // Set at the leftmost column, then "<": the pixel is shifted out.
    magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);
    // The order shows in the result: setting 80h and then shifting gives 00h, whereas shifting
    // first and applying the click afterwards would leave 80h.
    shiftLeft(edit, image, desktop);
    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    // Plays the paint that follows; nothing may be left for it to apply.
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[0], 0x00);

    // A click then undo: the click is undone too.
    magnifierClick(edit, image, desktop, {500, 48}, PendingAction::Set);
    // Undo must also drop the pending click. Otherwise the next paint would set column 2 of row 0
    // again, right after the rows were restored.
    undo(edit, image, desktop);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows, edit.savedRows);
}

TEST_F(ButtonCommandTest, TemplateIsEditedOnScreenButCannotBeCommitted) {
    useTemplate(kStandardTemplate, 0x41);
    // Copied before the edit, to show that the template's bytes stay as they were while the
    // working rows change.
    const auto bytes = test::imageBytes(image);
    shiftDown(edit, image, desktop);
    // Starts enabled, so the check below sees updateChangeState really disable it.
    desktop.enabled[Control::CommitButton] = true;
    updateChangeState(edit, image, desktop);

    EXPECT_NE(edit.workingRows, edit.savedRows);
    EXPECT_TRUE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(edit.modified);
    EXPECT_EQ(test::imageBytes(image), bytes);
}

TEST(ShowEditingHelp, ShowsTheEditorBox) {
    test::FakeDesktop desktop;
    showEditingHelp(desktop);
    // The whole request is compared, so the tabs and the \r between lines count, as does the
    // missing \r after the last line.
    const MessageRequest expected{
        "Editor",
        "Mausklick links\t= Feld setzen\rMausklick rechts\t= Feld rücksetzen\r<, >, ^, v\t\t= "
        "schieben\rI\t\t= Invertieren\rA\t\t= alles setzen",
        Buttons::Ok, Answer::Ok, Owner::MainWindow};
    EXPECT_EQ(desktop.messages, std::vector<MessageRequest>{expected});
}

}  // namespace
}  // namespace orb7
