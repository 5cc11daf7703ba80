/*
 * Covers drawing with the button held down: a press in the magnifier starts a drag, and each
 * motion sets or clears the squares between the last point and the new one. The squares are 20
 * pixels wide and high, so x 460 falls into column 0 and x 600 into column 7. The press itself
 * waits for the paint, as a single click does, which is why tests apply the pending action before
 * they compare complete rows. A motion without a valid press, or after the drag has ended, must do
 * nothing.
 */
#include "editor/drag.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/edit_commands.h"
#include "editor/editor_fixture.h"
#include "screen/regions.h"

namespace orb7 {
namespace {

using test::EditorTest;

class DragTest : public EditorTest {
  protected:
    // A press at the first point and motions to the others.
    void drag(std::initializer_list<Point> path, PendingAction action) {
        // The path needs at least one point, since the first is dereferenced at once. With exactly
        // one it is a plain press.
        auto p = path.begin();
        magnifierClick(edit, image, desktop, *p, action);
        for (++p; p != path.end(); ++p) dragTo(edit, image, desktop, *p);
    }
};

// Points are given far apart on purpose. Motions may skip squares, so the line between two points
// has to be filled in: from (460, 48) to (600, 188) one jump must touch all eight diagonal
// squares, 0x80 down to 0x01.
TEST_F(DragTest, SetsOrClearsEverySquareOnThePath) {
    const struct {
        const char* name;
        bool extended;
        std::uint8_t start;  // every row before the drag
        PendingAction action;
        std::vector<Point> path;
        // Rows not listed are zero. Where the path leaves on the right, from column 5 in row 0 and
        // back to column 5 in row 1, columns 5 to 7 are set in both rows, giving 0x07 twice.
        GlyphRows rows;
    } cases[] = {
        {"left button along row 2",
         false,
         0x00,
         PendingAction::Set,
         {{451, 88}, {608, 88}},
         {0, 0, 0xFF}},
        {"right button down column 7, all 14 rows",
         true,
         0xFF,
         PendingAction::Clear,
         {{600, 40}, {600, 310}},
         {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE}},
        // Rows 8 to 13 are not part of a normal set's character.
        {"the same in the normal set",
         false,
         0xFF,
         PendingAction::Clear,
         {{600, 40}, {600, 310}},
         {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"diagonal in one jump",
         false,
         0x00,
         PendingAction::Set,
         {{460, 48}, {600, 188}},
         {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
        {"out to the right and back in a row lower",
         false,
         0x00,
         PendingAction::Set,
         {{560, 48}, {700, 48}, {700, 68}, {560, 68}},
         {0x07, 0x07}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useFileSet(c.extended, 0x41);
        edit.workingRows.fill(c.start);
        magnifierClick(edit, image, desktop, c.path.front(), c.action);
        for (std::size_t i = 1; i < c.path.size(); ++i) dragTo(edit, image, desktop, c.path[i]);
        // Makes sure that a press still waiting for the paint is in the rows before they are
        // compared.
        applyPendingAction(edit);
        EXPECT_EQ(edit.workingRows, c.rows);
    }
}

TEST_F(DragTest, RepaintsOnlyWhenSomethingChanged) {
    useFileSet(true, 0x41);
    edit.workingRows.fill(0);
    drag({{460, 48}}, PendingAction::Set);
    // Drops the repaint caused by the press, so the list holds repaints from motions alone.
    desktop.invalidated.clear();
    dragTo(edit, image, desktop, {465, 50});  // the same square
    dragTo(edit, image, desktop, {300, 50});  // out of the magnifier
    EXPECT_TRUE(desktop.invalidated.empty());
    // Moves on outside the magnifier, so the way back in runs along row 1 instead of crossing row
    // 0.
    dragTo(edit, image, desktop, {300, 70});
    dragTo(edit, image, desktop, {470, 70});  // back in, onto (1, 1)
    // Four motions but one repaint, as just the last one changed a square.
    EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(true)});
    // Coming in from the left crosses column 0 before reaching column 1, hence 0x80 | 0x40. No
    // pending action is applied first: motions write to the rows directly.
    EXPECT_EQ(edit.workingRows[1], 0xC0);
}

TEST_F(DragTest, NothingHappensWithoutAPressInTheMagnifier) {
    useFileSet(false, 0x41);
    const GlyphRows before = edit.workingRows;
    dragTo(edit, image, desktop, {460, 48});
    // A press outside the magnifier must not arm a drag, so the motion to (600, 48) that follows
    // has no effect.
    magnifierClick(edit, image, desktop, {300, 48}, PendingAction::Set);  // a miss
    dragTo(edit, image, desktop, {600, 48});
    drag({{460, 48}}, PendingAction::Set);
    endDrag(edit);
    applyPendingAction(edit);
    const GlyphRows clicked = edit.workingRows;
    dragTo(edit, image, desktop, {600, 48});
    EXPECT_EQ(edit.workingRows, clicked) << "the drag ended with its button";
    // Compared with the rows from the very beginning: the real press at column 0 is the sole
    // change to row 0, and neither earlier motion left a trace at column 7.
    EXPECT_EQ(clicked[0], before[0] | 0x80);
}

}  // namespace
}  // namespace orb7
