/*
 * Checks the undo and redo history of a character's rows. The caller hands in the rows before a
 * step with checkpoint and passes the current rows with every undo, redo or query, because the
 * result of the latest step is known only to the caller. The history compares those rows with what
 * it holds to tell whether an unfinished step exists. SetHistory keeps one such history for each
 * code.
 */
#include "editor/history.h"

#include <gtest/gtest.h>

#include <optional>

namespace orb7 {
namespace {

// The states differ in row 0, which both kinds of set use, so they count as different for either.
GlyphRows rowsOf(std::uint8_t first) {
    GlyphRows rows{};
    rows[0] = first;
    return rows;
}

const GlyphRows A = rowsOf(0xA0);
const GlyphRows B = rowsOf(0xB0);
const GlyphRows C = rowsOf(0xC0);
const GlyphRows D = rowsOf(0xD0);

// Steps as the editor makes them: the rows before each step are handed in, the step's own
// result only shows when the next one starts.
class RowHistoryTest : public ::testing::Test {
  protected:
    // Steps from A to each of `results` in turn; `rows` ends at the last.
    void steps(std::initializer_list<GlyphRows> results) {
        for (const GlyphRows& next : results) {
            // The checkpoint has to come before the change. After steps to B and C the history has
            // been given A and B, while C exists only in rows.
            history.checkpoint(rows, false);
            rows = next;
        }
    }
    // Passing the current rows lets the history keep them before it goes back; otherwise redo
    // could not return to C.
    bool undo() { return apply(history.undo(rows, false)); }
    bool redo() { return apply(history.redo(rows, false)); }
    // An empty result means there is nowhere to go, and the rows stay as they are.
    bool apply(const std::optional<GlyphRows>& to) {
        if (to) rows = *to;
        return to.has_value();
    }

    RowHistory history;
    GlyphRows rows = A;
};

TEST_F(RowHistoryTest, NothingToUndoBeforeTheFirstStep) {
    EXPECT_FALSE(history.canUndo(rows, false));
    EXPECT_FALSE(history.canRedo(rows, false));
    EXPECT_FALSE(undo());
    EXPECT_FALSE(redo());
    EXPECT_EQ(rows, A);
}

TEST_F(RowHistoryTest, UndoAndRedoWalkBackAndForth) {
    steps({B, C});
    EXPECT_TRUE(history.canUndo(rows, false));
    EXPECT_FALSE(history.canRedo(rows, false));

    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, B);
    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, A);
    EXPECT_FALSE(history.canUndo(rows, false));
    EXPECT_FALSE(undo());
    EXPECT_EQ(rows, A);

    ASSERT_TRUE(history.canRedo(rows, false));
    ASSERT_TRUE(redo());
    EXPECT_EQ(rows, B);
    ASSERT_TRUE(redo());
    EXPECT_EQ(rows, C);
    EXPECT_FALSE(history.canRedo(rows, false));
    EXPECT_FALSE(redo());
    EXPECT_EQ(rows, C);

    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, B);
}

TEST_F(RowHistoryTest, AStepAfterUndoDropsWhatRedoWouldBringBack) {
    steps({B, C});
    ASSERT_TRUE(undo());  // B
    // The line of states is now A, B, D. C is gone, and the two undos below walk back over B to A.
    steps({D});
    EXPECT_FALSE(history.canRedo(rows, false));
    EXPECT_FALSE(redo());
    EXPECT_EQ(rows, D);
    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, B);
    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, A);
}

TEST_F(RowHistoryTest, RedoIsGoneOnceTheRowsChangeEvenBeforeTheNextStep) {
    steps({B});
    ASSERT_TRUE(undo());
    rows = C;  // a stroke after the undo, its step not yet closed
    EXPECT_FALSE(history.canRedo(rows, false));
    EXPECT_FALSE(redo());
    EXPECT_EQ(rows, C);
    // C was never handed to checkpoint, yet it counts as a step from A, so undo goes to A.
    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, A);
}

TEST_F(RowHistoryTest, StepsThatChangeNothingAreNoSteps) {
    steps({A, A});
    EXPECT_FALSE(history.canUndo(rows, false));
    // Hands in A, B and B, but only the change from A to B makes a step, so a single undo reaches
    // A.
    steps({B, B, B});
    ASSERT_TRUE(undo());
    EXPECT_EQ(rows, A);
    EXPECT_FALSE(history.canUndo(rows, false));
    // A step that leaves the rows as they are keeps redo.
    steps({A});
    EXPECT_TRUE(history.canRedo(rows, false));
}

TEST_F(RowHistoryTest, RowsTheNormalSetDoesNotUseMakeNoStep) {
    GlyphRows hidden = A;
    // Row 8 is the first that a normal set does not use. The same history therefore answers
    // differently for the two kinds.
    hidden[kNormalRows] = 0xFF;
    steps({hidden});
    EXPECT_FALSE(history.canUndo(rows, false));
    EXPECT_TRUE(history.canUndo(rows, true)) << "the extended set uses row 8";
}

TEST_F(RowHistoryTest, TheOldestStatesGoFirst) {
    // The limit counts states, including the current one. Undo from D adds D as the fourth, so A
    // is dropped and B is as far back as it goes.
    RowHistory shallow(3);
    GlyphRows now = A;
    for (const GlyphRows& next : {B, C, D}) {
        shallow.checkpoint(now, false);
        now = next;
    }
    // Kept: B, C, D.
    now = shallow.undo(now, false).value_or(now);
    EXPECT_EQ(now, C);
    now = shallow.undo(now, false).value_or(now);
    EXPECT_EQ(now, B);
    EXPECT_FALSE(shallow.undo(now, false));
    // The result is not stored in now, so the next line passes C as the current rows itself.
    EXPECT_EQ(shallow.redo(now, false), C);
    EXPECT_EQ(shallow.redo(C, false), D);
}

TEST_F(RowHistoryTest, ClearForgetsEverything) {
    steps({B, C});
    history.clear();
    EXPECT_FALSE(history.canUndo(rows, false));
    EXPECT_FALSE(undo());
}

TEST(SetHistory, EachCodeHasItsOwnUntilTheSetIsReplaced) {
    SetHistory set;
    // of must hand out the stored history and not a copy, or this checkpoint would be lost before
    // the undo below.
    set.of(0x41).checkpoint(A, false);
    set.of(0x42).checkpoint(C, false);
    EXPECT_EQ(set.of(0x41).undo(B, false), A);
    EXPECT_EQ(set.of(0x42).undo(D, false), C);
    EXPECT_FALSE(set.of(0x43).canUndo(B, false));

    set.clear();
    for (int code : {0x41, 0x42}) EXPECT_FALSE(set.of(code).canUndo(B, false)) << code;
}

}  // namespace
}  // namespace orb7
