/*
 * Tests the commands that change a character on screen: clicks in the magnifier, the shift, invert
 * and set-all buttons, undo, and the tracking that enables the buttons. A click is recorded and
 * takes effect when the paint applies it, while a button command changes the working rows at once,
 * after first applying a click that is still waiting. Neither touches the saved rows or the image.
 * Change tracking is a separate call that compares working and saved rows, so the tests invoke it
 * after a command before looking at the buttons.
 */
#include "editor/edit_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_fixture.h"
#include "editor/transforms.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using test::EditorTest;
using test::kSample;

class MagnifierClickTest : public EditorTest {};

TEST_F(MagnifierClickTest, RecordsTheClickForThePaint) {
    for (bool extended : {false, true}) {
        useFileSet(extended, 0x0F);  // empty in the standard set
        edit.workingRows.fill(0);
        // The point lies in the top left square, column 0 and row 0, which is bit 7 of the first
        // byte.
        magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);

        EXPECT_EQ(edit.pendingAction, PendingAction::Set);
        EXPECT_EQ(edit.pendingColumn, 0);
        EXPECT_EQ(edit.pendingRow, 0);
        EXPECT_EQ(edit.workingRows[0], 0) << "changed before the paint";
        // One repaint of the magnifier, whose region depends on the kind of set. It is this paint
        // that later carries out the click.
        EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(extended)});

        applyPendingAction(edit);
        EXPECT_EQ(edit.workingRows[0], 0x80);
    }
}

TEST_F(MagnifierClickTest, RightClickClearsTheBottomRightPixel) {
    useFileSet(true, 0x41);
    edit.workingRows[13] = 0xFF;
    // With squares of 20 pixels, (600, 308) is column 7 in row 13. Clearing bit 0 of 0xFF gives
    // 0xFE.
    magnifierClick(edit, image, desktop, {600, 308}, PendingAction::Clear);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[13], 0xFE);
}

TEST_F(MagnifierClickTest, MissIsIgnored) {
    useFileSet(false, 0x41);
    // x 450 is still outside; a point at x 451 already counts as column 0.
    magnifierClick(edit, image, desktop, {450, 48}, PendingAction::Set);
    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    EXPECT_TRUE(desktop.invalidated.empty());
}

// There is room for one pending click, so a second one must apply the first instead of replacing
// it. Otherwise the pixel at (0, 0) would be lost.
TEST_F(MagnifierClickTest, TwoClicksBeforeAPaintBothTakeEffect) {
    useFileSet(false, 0x0F);
    edit.workingRows.fill(0);
    magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);
    magnifierClick(edit, image, desktop, {480, 68}, PendingAction::Set);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[0], 0x80);
    EXPECT_EQ(edit.workingRows[1], 0x40);

    // In the order given: set then clear of one square leaves it clear.
    magnifierClick(edit, image, desktop, {500, 88}, PendingAction::Set);
    // Hits the same square as the click before. The set is carried out when this one arrives and
    // the clear at the paint, so the clear wins.
    magnifierClick(edit, image, desktop, {500, 88}, PendingAction::Clear);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[2], 0x00);
}

TEST_F(MagnifierClickTest, RowsBelowTheEighthDoNotCountInTheNormalSet) {
    useFileSet(false, 0x41);
    // y 248 is row 10. The click does change that working row, even though a normal set has no use
    // for it.
    magnifierClick(edit, image, desktop, {460, 248}, PendingAction::Set);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[10], 0x80);
    // Switched on beforehand, so that finding it off proves that the tracking actively disabled
    // it.
    desktop.enabled[Control::UndoButton] = true;
    updateChangeState(edit, image, desktop);
    EXPECT_FALSE(edit.modified);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
}

using Command = void (*)(EditState&, const CharSetImage&, Desktop&);

class ButtonCommandTest : public EditorTest {};

// Checks each button against the pure transform of the same effect, for both kinds of set. This
// shows the wiring of the commands; it does not show that the transforms are right.
TEST_F(ButtonCommandTest, CommandsChangeTheWorkingRowsForTheKindOfSet) {
    const struct {
        const char* name;
        Command command;
        // A std::function lets plain functions and lambdas share one column. The vertical shifts
        // are passed the kind of set, as the number of rows matters to them; the lambdas ignore
        // it.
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
            edit.workingRows = kSample;
            // Set to the sample as well, so the check below would notice a command that writes to
            // the saved rows.
            edit.savedRows = kSample;
            desktop.invalidated.clear();

            c.command(edit, image, desktop);

            EXPECT_EQ(edit.workingRows, c.effect(kSample, extended));
            EXPECT_EQ(edit.savedRows, kSample);
            EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(extended)});
        }
    }
}

TEST_F(ButtonCommandTest, UndoRestoresAllRowsAndTrackingThenDisablesBoth) {
    useFileSet(false, 0x41);
    const GlyphRows saved = edit.savedRows;
    // Fills all rows, including 8 to 13, which a normal set does not use. Undo must restore those
    // as well, because the comparison covers the complete array.
    setAll(edit, image, desktop);
    updateChangeState(edit, image, desktop);
    ASSERT_TRUE(desktop.enabled[Control::CommitButton]);
    ASSERT_TRUE(edit.modified);

    undo(edit, image, desktop);

    EXPECT_EQ(edit.workingRows, saved);
    // The last entry is checked, since the set-all command has already asked for a repaint of its
    // own.
    EXPECT_EQ(desktop.invalidated.back(), magnifierRegion(false));
    updateChangeState(edit, image, desktop);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(edit.modified);
}

// Tracking looks at the content and not at the number of commands: two inversions give the saved
// rows again, so both buttons go off although the user did something.
TEST_F(ButtonCommandTest, InvertTwiceLeavesNothingToCommit) {
    useFileSet(true, 0x41);
    const GlyphRows saved = edit.savedRows;
    invert(edit, image, desktop);
    updateChangeState(edit, image, desktop);
    ASSERT_TRUE(desktop.enabled[Control::UndoButton]);
    ASSERT_TRUE(desktop.enabled[Control::CommitButton]);

    invert(edit, image, desktop);
    updateChangeState(edit, image, desktop);

    EXPECT_EQ(edit.workingRows, saved);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    EXPECT_FALSE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(edit.modified);
}

// The order can be seen in the result. Click first gives 0x80, which shifted left drops out and
// leaves 0x00; shifting first would leave the pixel standing at 0x80.
TEST_F(ButtonCommandTest, AnUnpaintedClickComesBeforeTheCommand) {
    useFileSet(false, 0x0F);
    edit.workingRows.fill(0);
    edit.savedRows.fill(0);

    // Set at the leftmost column, then "<": the pixel is shifted out.
    magnifierClick(edit, image, desktop, {460, 48}, PendingAction::Set);
    shiftLeft(edit, image, desktop);
    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    // Must have no effect, as the command has used up the click. Were it still pending, the pixel
    // would come back here.
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows[0], 0x00);

    // A click then undo: the click is undone too.
    magnifierClick(edit, image, desktop, {500, 48}, PendingAction::Set);
    // Undo also applies the waiting click first and then takes it back. Without that, the next
    // paint would draw the pixel after the undo.
    undo(edit, image, desktop);
    applyPendingAction(edit);
    EXPECT_EQ(edit.workingRows, edit.savedRows);
}

TEST_F(ButtonCommandTest, TemplateIsEditedOnScreenButCannotBeCommitted) {
    useTemplate(kStandardTemplate, 0x41);
    // Kept to show that editing a template stays in the working rows and does not reach its image.
    const auto bytes = test::imageBytes(image);
    shiftDown(edit, image, desktop);
    // Enabled by hand so that the tracking has to turn it off for a template.
    desktop.enabled[Control::CommitButton] = true;
    updateChangeState(edit, image, desktop);

    EXPECT_NE(edit.workingRows, edit.savedRows);
    EXPECT_TRUE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
    // The flag stays false despite the different rows: for a template, undo is offered but the
    // edit does not count as something to commit.
    EXPECT_FALSE(edit.modified);
    EXPECT_EQ(test::imageBytes(image), bytes);
}

TEST(ShowEditingHelp, ShowsTheEditorBox) {
    test::FakeDesktop desktop;
    showEditingHelp(desktop);
    // The text is compared exactly, with "\r" between the lines and tabs that align the
    // explanations.
    const MessageRequest expected{
        "Editor",
        "Mausklick links\t= Feld setzen\rMausklick rechts\t= Feld rücksetzen\r<, >, ^, v\t\t= "
        "schieben\rI\t\t= Invertieren\rA\t\t= alles setzen",
        Buttons::Ok, Answer::Ok, Owner::MainWindow};
    EXPECT_EQ(desktop.messages, std::vector<MessageRequest>{expected});
}

}  // namespace
}  // namespace orb7
