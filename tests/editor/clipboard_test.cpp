/*
 * Exercises copying a character to the clipboard as text and pasting it back. A row becomes eight
 * signs, "#" for a set and "." for an empty point, and the number of rows depends on the set: 8
 * for a normal one, 14 for an extended one. Pasting accepts just that shape, replaces the rows in
 * one undoable step, and otherwise answers with an error box and leaves the character alone.
 */
#include "editor/clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/edit_commands.h"
#include "editor/editor_fixture.h"
#include "screen/regions.h"

namespace orb7 {
namespace {

using test::EditorTest;
using test::kSample;

class ClipboardTest : public EditorTest {};

TEST_F(ClipboardTest, CopyPutsTheRowsAsTheyAreOnScreen) {
    useFileSet(false, 0x41);
    edit.workingRows = kSample;
    // Clears column 7 of row 0 but leaves it pending. Copy has to take the click into account
    // first, so the first line reads "#......." with its last point empty.
    magnifierClick(edit, image, desktop, {600, 48}, PendingAction::Clear);  // not yet painted
    copyCharacter(edit, image, desktop);
    EXPECT_EQ(desktop.clipboard,
              "#.......\n"
              ".#....#.\n"
              "..#..#..\n"
              "...##...\n"
              "..####..\n"
              ".######.\n"
              "########\n"
              ".......#\n");
    useFileSet(true, 0x41);
    copyCharacter(edit, image, desktop);
    // Each row ends in a line break, the last one included, so 14 rows give 14 breaks.
    EXPECT_EQ(std::count(desktop.clipboard.begin(), desktop.clipboard.end(), '\n'), 14);
}

TEST_F(ClipboardTest, PasteReplacesTheRowsTheSetUsesAsOneStep) {
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended" : "normal");
        useFileSet(extended, 0x41);
        edit.workingRows = kSample;
        const GlyphRows before = edit.workingRows;
        std::string text;
        // Uses "\r\n" on purpose: paste must take these line ends as well as the plain "\n" that
        // copy writes. The pattern "#......#" sets bits 7 and 0, which is 0x81.
        for (int r = 0; r < activeRows(extended); ++r) text += "#......#\r\n";
        desktop.clipboard = text;

        pasteCharacter(edit, image, desktop);

        // Runs over all 14 rows even for the normal set, where rows 8 to 13 must still hold the
        // sample and not 0x81.
        for (int r = 0; r < kMaxRows; ++r)
            EXPECT_EQ(edit.workingRows[static_cast<std::size_t>(r)],
                      r < activeRows(extended) ? 0x81 : kSample[static_cast<std::size_t>(r)])
                << r;
        EXPECT_EQ(desktop.invalidated, std::vector<Rect>{magnifierRegion(extended)});
        EXPECT_TRUE(desktop.messages.empty());
        // A single undo has to bring back all rows at once; a history entry per row would restore
        // just part of them.
        EXPECT_EQ(edit.history.of(0x41).undo(edit.workingRows, extended), before);
    }
}

TEST_F(ClipboardTest, TextOfAnotherShapeIsRefusedAndChangesNothing) {
    // Eight lines of nine characters, 72 in all. Its first 54 characters are six more lines, so
    // the sum used below has the 14 rows of an extended character.
    const std::string eight =
        "........\n........\n........\n........\n"
        "........\n........\n........\n........\n";
    const struct {
        const char* name;
        bool extended;
        // The wrong texts differ in one respect where possible: "x" replaces the first dot, so the
        // row count and line length stay right and the letter alone causes the refusal.
        std::string text;
        const char* message;
    } cases[] = {
        {"an empty clipboard", false, "", "8 Zeilen"},
        {"a word", false, "Hallo", "8 Zeilen"},
        {"an extended character into the normal set", false, eight + eight.substr(0, 54),
         "8 Zeilen"},
        {"a normal character into the extended set", true, eight, "14 Zeilen"},
        {"a letter among the dots", false, "x" + eight.substr(1), "8 Zeilen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useFileSet(c.extended, 0x41);
        desktop.messages.clear();
        // Set directly, without a command, so no undo step exists that could hide one added by the
        // refused paste.
        edit.workingRows = kSample;
        desktop.clipboard = c.text;

        pasteCharacter(edit, image, desktop);

        EXPECT_EQ(edit.workingRows, kSample);
        EXPECT_TRUE(desktop.invalidated.empty());
        EXPECT_FALSE(edit.history.of(0x41).canUndo(edit.workingRows, c.extended));
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(desktop.messages.size(), 1u);
        const MessageRequest& box = desktop.messages.front();
        EXPECT_EQ(box.caption, "Fehler");
        EXPECT_EQ(box.buttons, Buttons::Ok);
        // The box names the row count the loaded set needs, not the count found in the text. The
        // rest of the wording is the same for both kinds of set.
        EXPECT_EQ(box.text, std::string("Die Zwischenablage enthält kein Zeichen für diesen "
                                        "Zeichensatz.\nErwartet werden ") +
                                c.message +
                                " zu je 8 Zeichen, \"#\" für einen gesetzten und \".\" für "
                                "einen leeren Punkt.");
    }
}

}  // namespace
}  // namespace orb7
