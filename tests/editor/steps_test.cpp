/*
 * Drives the editor through its commands and checks the step history behind undo and redo. The
 * fixture's helpers send a click, stroke or command to the shared edit state and then imitate a
 * paint, which applies the pending pixel and refreshes the buttons and menu items the tests read.
 * The tests record the working rows after a step and expect undoStep and redoStep to return to
 * them, also after a commit, a change of character or a declined change.
 */
#include "editor/steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/clipboard.h"
#include "editor/commit.h"
#include "editor/drag.h"
#include "editor/edit_commands.h"
#include "editor/editor_fixture.h"
#include "editor/glyph_text.h"
#include "editor/selection.h"

namespace orb7 {
namespace {

using test::EditorTest;

// Squares are 20 pixels wide and high, the first at (460, 48): column 2, row 7 gives (500, 188).
Point squareAt(int column, int row) { return {460 + 20 * column, 48 + 20 * row}; }

// Steps as the window makes them, each followed by the paint that Qt would run.
class StepsTest : public EditorTest {
  protected:
    // The pending action comes first, so that the two updates work on the rows as changed by it.
    void paint() {
        applyPendingAction(edit);
        updateChangeState(edit, image, desktop);
        updateEditMenu(edit, image, desktop);
    }
    void click(int column, int row, PendingAction action = PendingAction::Set) {
        magnifierClick(edit, image, desktop, squareAt(column, row), action);
        paint();
    }
    // Needs at least one point. Unlike click(), the press is not followed by a paint of its own,
    // so the first dragTo comes before the pressed square has been painted. endDrag closes the
    // stroke, which then counts as one step.
    void stroke(std::initializer_list<Point> path, PendingAction action = PendingAction::Set) {
        auto p = path.begin();
        magnifierClick(edit, image, desktop, *p, action);
        for (++p; p != path.end(); ++p) {
            dragTo(edit, image, desktop, *p);
            paint();
        }
        endDrag(edit);
    }
    void run(void (*command)(EditState&, const CharSetImage&, Desktop&)) {
        command(edit, image, desktop);
        paint();
    }
    bool undoEnabled() const { return desktop.enabled.at(Control::UndoStepItem); }
    bool redoEnabled() const { return desktop.enabled.at(Control::RedoStepItem); }
};

TEST_F(StepsTest, ClickStrokeButtonsAndPasteAreOneStepEach) {
    useFileSet(false, 0x41);
    GlyphRows pasted{};
    // An uneven row, so that the flip later in the table has something to change: mirrored, 0x5C
    // would read 0x3A.
    pasted[3] = 0x5C;
    desktop.clipboard = glyphText(pasted, false);
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"click", [&] { click(0, 0); }},
        {"right click", [&] { click(2, 1, PendingAction::Clear); }},
        {"stroke, out of the magnifier and back",
         [&] {
             // Leaves on the left at row 6, moves down outside and returns at row 7; x 440 is one
             // square left of column 0. The way back ends in column 2, so columns 0 to 2 are set
             // in row 7: 0x80 | 0x40 | 0x20 = 0xE0.
             stroke({squareAt(0, 6), {440, 168}, {440, 188}, squareAt(2, 7)});
         }},
        {"<", [&] { run(shiftLeft); }},
        {"I", [&] { run(invert); }},
        {"Änderung rückgängig", [&] { run(undo); }},
        {"A", [&] { run(setAll); }},
        {"paste", [&] { run(pasteCharacter); }},
        {"flip", [&] { run(flipLeftRight); }},
        {"turn", [&] { run(rotate); }},
    };
    // Entry 0 is the start and entry i + 1 the state after steps[i], so undoing steps[i] must give
    // after[i] and redoing it after[i + 1].
    std::vector<GlyphRows> after{edit.workingRows};
    for (const auto& s : steps) {
        s.step();
        ASSERT_NE(edit.workingRows, after.back()) << s.name << " changed nothing";
        after.push_back(edit.workingRows);
    }
    EXPECT_EQ(after[3][6], after[2][6] | 0x80) << "the stroke set row 6 on its way out";
    EXPECT_EQ(after[3][7], after[2][7] | 0xE0) << "and row 7 on its way back";
    // The undo command goes back to the saved rows in one go, and is itself a step that undoStep
    // can take back.
    EXPECT_EQ(after[6], edit.savedRows);
    EXPECT_TRUE(rowsEqual(after[8], pasted, false));

    for (std::size_t i = std::size(steps); i-- > 0;) {
        ASSERT_TRUE(undoEnabled()) << steps[i].name;
        run(undoStep);
        EXPECT_EQ(edit.workingRows, after[i]) << "undo of " << steps[i].name;
    }
    EXPECT_FALSE(undoEnabled());
    // With the history used up, a further undo must leave the rows alone.
    run(undoStep);
    EXPECT_EQ(edit.workingRows, after[0]);

    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_TRUE(redoEnabled()) << steps[i].name;
        run(redoStep);
        EXPECT_EQ(edit.workingRows, after[i + 1]) << "redo of " << steps[i].name;
    }
    EXPECT_FALSE(redoEnabled());
}

TEST_F(StepsTest, AStepAfterUndoDropsRedo) {
    useFileSet(false, 0x41);
    click(0, 0);
    click(1, 0);
    run(undoStep);
    ASSERT_TRUE(redoEnabled());
    click(7, 7);
    EXPECT_FALSE(redoEnabled());
    const GlyphRows now = edit.workingRows;
    run(redoStep);
    EXPECT_EQ(edit.workingRows, now);
}

TEST_F(StepsTest, UndoAfterCommitMakesTheCharacterChangedAgain) {
    useFileSet(false, 0x41);
    const GlyphRows before = edit.workingRows;
    click(0, 0);
    const GlyphRows changed = edit.workingRows;
    ASSERT_EQ(commit(edit, image, desktop), CommitResult::Saved);
    paint();
    ASSERT_FALSE(edit.modified);
    EXPECT_TRUE(undoEnabled()) << "a commit is not the end of the history";

    // The commit made the changed rows the saved ones. Going back past it therefore makes the
    // working rows differ from them, and the character counts as modified although it looks as it
    // did at the start.
    run(undoStep);
    EXPECT_EQ(edit.workingRows, before);
    EXPECT_EQ(edit.savedRows, changed);
    EXPECT_TRUE(edit.modified);
    EXPECT_TRUE(desktop.enabled.at(Control::CommitButton));

    // Committed again, the file is as it was before the first commit.
    ASSERT_EQ(commit(edit, image, desktop), CommitResult::Saved);
    EXPECT_EQ(test::readBytes(setPath())[rowOffset(0x41, 0)], before[0]);
    paint();
    // The second commit keeps the redo step too. The saved rows are now the original ones, so the
    // redone change counts as modified again.
    run(redoStep);
    EXPECT_EQ(edit.workingRows, changed);
    EXPECT_TRUE(edit.modified);
}

TEST_F(StepsTest, AClickWaitingForItsPaintIsUndoneFirst) {
    useFileSet(false, 0x41);
    const GlyphRows before = edit.workingRows;
    magnifierClick(edit, image, desktop, squareAt(0, 0), PendingAction::Set);
    // Called without run(), so the click is still pending. Undo has to take it in as a step first;
    // otherwise the paint below would set the pixel after the undo.
    undoStep(edit, image, desktop);
    paint();
    EXPECT_EQ(edit.workingRows, before);
    run(redoStep);
    EXPECT_EQ(edit.workingRows[0], before[0] | 0x80);
}

TEST_F(StepsTest, EachCharacterKeepsItsHistoryAcrossVisits) {
    useTemplate(kStandardTemplate, 0x41);
    // "Nein" each time the changed character is left: the change on screen is dropped.
    desktop.answers = {Answer::No, Answer::No};
    const GlyphRows original = edit.workingRows;
    click(0, 0);
    click(1, 0);
    const GlyphRows edited = edit.workingRows;
    selectCode(edit, image, desktop, 0x42);
    paint();
    EXPECT_FALSE(undoEnabled()) << "42h has no past";
    click(7, 7);

    selectCode(edit, image, desktop, 0x41);
    paint();
    EXPECT_EQ(edit.workingRows, original) << "the change on screen was dropped";
    ASSERT_TRUE(undoEnabled());
    // Dropping the change was recorded as a step on top of the two clicks, so three undos are
    // needed: one back to the edited rows, then one for each click.
    run(undoStep);
    EXPECT_EQ(edit.workingRows, edited) << "and comes back";
    run(undoStep);
    run(undoStep);
    EXPECT_EQ(edit.workingRows, original);
    EXPECT_FALSE(undoEnabled());
}

TEST_F(StepsTest, NoAtTheQuestionDropsTheChangeButUndoBringsItBack) {
    useFileSet(false, 0x41);
    click(0, 3);
    const GlyphRows edited = edit.workingRows;
    ASSERT_TRUE(edit.modified);
    desktop.answers = {Answer::No};
    selectCode(edit, image, desktop, 0x42);
    // 42h is left without a change, so the single answer covers both moves.
    selectCode(edit, image, desktop, 0x41);
    paint();
    EXPECT_FALSE(edit.modified);
    run(undoStep);
    EXPECT_EQ(edit.workingRows, edited);
    EXPECT_TRUE(edit.modified);
}

TEST_F(StepsTest, RotateAppliesToTheNormalSetOnly) {
    // A normal character is 8 by 8 pixels; an extended one has 14 rows of 8 pixels and is not
    // square.
    for (bool extended : {false, true}) {
        useFileSet(extended, 0x41);
        paint();
        EXPECT_EQ(desktop.enabled.at(Control::RotateItem), !extended);
    }
}

}  // namespace
}  // namespace orb7
