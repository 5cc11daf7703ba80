// The editing input of the window as it reaches the Session: drags with the button state,
// keys, the "Bearbeiten" commands, the clipboard and the tooltips.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/ids.h"
#include "app/session.h"
#include "charset/templates.h"
#include "platform/raster.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"
#include "support/template_file.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::TempDir;

// Buttons still held after the event, left first, as the window passes them to mouseMove; they do
// not name the button that changed.
constexpr MouseButtons kLeft{true, false};
constexpr MouseButtons kRight{false, true};
constexpr MouseButtons kNone{};

// A point in a square of the magnifier, at a pitch of 20 pixels: squareAt(3, 0) is (520, 48) and
// squareAt(7, 7) is (600, 188).
Point squareAt(int column, int row) { return {460 + 20 * column, 48 + 20 * row}; }

// Runs a Session against a fake desktop and a temporary directory. Answers and file names are put
// into the desktop before the input that asks for them, and what the Session requested is read
// back from it.
class EditInputTest : public ::testing::Test {
  protected:
    // May be called again within a test: the new Session replaces the old one, but the desktop
    // keeps its messages and the directory its files. Without an argument the standard set is
    // loaded and 30h is current.
    void start(const char* argument = "") {
        session_ = std::make_unique<Session>(desktop, parseSwitches(argument), dir.path().string());
        session_->open();
        paint();
    }
    Session& session() { return *session_; }
    // What Qt does after an invalidation.
    void paint() {
        // Part of the input as well as of the display: a press in the magnifier is carried out by
        // the paint, so the tests paint before they read rows().
        Raster raster(kClientWidth, kClientHeight);
        session().paint(raster, kWholeWindow);
    }
    // Refers to the Session's live rows. A test that compares with an earlier state copies them
    // first, and the reference must not be kept across start().
    const GlyphRows& rows() { return session().edit().workingRows; }
    // A file set, so that a change asks before it is dropped.
    void useFileSet() {
        // The name has to be queued before the command, which asks the desktop for it.
        const auto path = dir.file("set.bin");
        desktop.fileNames.push_back(path);
        session().command(CmdSaveAs);
        paint();
    }
    void selectByMouse(int code) {
        // The overview has 16 codes to a row, 20 pixels apart, and its rows are 32 pixels apart:
        // 41h is column 1 of row 4, so (90, 188).
        session().leftButton({70 + 20 * (code % 16), 60 + 32 * (code / 16)});
        paint();
    }

    // Members are destroyed in reverse order, so the Session goes before the desktop and the
    // directory it was given.
    TempDir dir;
    FakeDesktop desktop;
    std::unique_ptr<Session> session_;
};

// The press decides whether the drag sets or clears, and the drag lasts only while that button is
// held.
TEST_F(EditInputTest, DragWithTheLeftButtonSetsWithTheRightClears) {
    start();
    selectByMouse(0x0F);  // empty in the standard set
    session().leftButton(squareAt(0, 0));
    // The move jumps from column 0 to column 3, and the squares between are set too. Column 0 is
    // the top bit, so four squares give F0h.
    session().mouseMove(squareAt(3, 0), kLeft);
    paint();
    EXPECT_EQ(rows()[0], 0xF0);

    session().mouseMove(squareAt(7, 0), kNone);  // let go
    session().mouseMove(squareAt(7, 1), kLeft);  // held again, but no press started it
    paint();
    EXPECT_EQ(rows()[0], 0xF0);
    EXPECT_EQ(rows()[1], 0x00);

    session().rightButton(squareAt(1, 0));
    // Both buttons are down, but the right one started the drag, so columns 1 and 2 are cleared:
    // F0h without 60h is 90h.
    session().mouseMove(squareAt(2, 0), MouseButtons{true, true});
    paint();
    EXPECT_EQ(rows()[0], 0x90);
    // Column 3 is bit 10h, still set in 90h. A drag that went on clearing would leave 80h.
    session().mouseMove(squareAt(3, 0), kLeft);  // the right button let go
    paint();
    EXPECT_EQ(rows()[0], 0x90);
}

TEST_F(EditInputTest, APressInTheOverviewStartsNoDrag) {
    start();
    const GlyphRows before = rows();
    // The refusal keeps the current character, so its rows can be compared with the copy. A drag
    // begun here would show as a diagonal between the next two moves.
    session().leftButton({90, 60});  // 01h, refused
    session().mouseMove(squareAt(0, 0), kLeft);
    session().mouseMove(squareAt(7, 7), kLeft);
    paint();
    EXPECT_EQ(rows(), before);
}

// Without this end, a button still held would draw into a character that the press never touched.
TEST_F(EditInputTest, ADragEndsWhenAnotherCharacterOrSetIsLoaded) {
    for (const auto& load : std::initializer_list<std::function<void(Session&)>>{
             [](Session& s) { s.keyTyped("B", false, false); },
             [](Session& s) { s.command(CmdCodeRight); },
             [](Session& s) { s.command(CmdTemplateExtended); }}) {
        start();
        session().leftButton(squareAt(0, 0));
        desktop.answers = {Answer::No};  // the changed template character is dropped
        load(session());
        paint();
        // Copied after the paint, so that it holds the newly loaded character; the move to the far
        // corner would then reveal a surviving drag.
        const GlyphRows loaded = rows();
        session().mouseMove(squareAt(7, 7), kLeft);
        paint();
        EXPECT_EQ(rows(), loaded);
    }
}

// A press and the moves that follow it form one step, so a single undo takes back the whole
// column.
TEST_F(EditInputTest, UndoAndRedoFromTheMenuAndTheirItems) {
    start();
    EXPECT_FALSE(desktop.enabled.at(Control::UndoStepItem));
    EXPECT_FALSE(desktop.enabled.at(Control::RedoStepItem));
    EXPECT_TRUE(desktop.enabled.at(Control::RotateItem));
    const GlyphRows before = rows();
    session().leftButton(squareAt(0, 0));
    session().mouseMove(squareAt(0, 7), kLeft);
    paint();
    const GlyphRows stroked = rows();
    // A stroke over squares that were already set would change nothing, and the comparison after
    // the undo would prove nothing.
    ASSERT_NE(stroked, before);
    EXPECT_TRUE(desktop.enabled.at(Control::UndoStepItem));

    session().command(CmdUndoStep);
    paint();
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(desktop.enabled.at(Control::UndoStepItem));
    EXPECT_TRUE(desktop.enabled.at(Control::RedoStepItem));
    // Stepping back to the unchanged character also leaves this button nothing to undo; the redo
    // below enables it again.
    EXPECT_FALSE(desktop.enabled.at(Control::UndoButton));

    session().command(CmdRedoStep);
    paint();
    EXPECT_EQ(rows(), stroked);
    EXPECT_TRUE(desktop.enabled.at(Control::UndoButton));
}

TEST_F(EditInputTest, AnotherSetForgetsTheHistory) {
    // Both ways lead to an extended set, once from the built-in template and once from a file
    // written from it.
    for (const int command : {CmdTemplateExtended, CmdLoadFile}) {
        SCOPED_TRACE(command);
        start();
        session().leftButton(squareAt(0, 0));
        paint();
        if (command == CmdLoadFile) {
            const auto path = dir.file("extended.bin");
            test::writeBytes(path, test::templateFile(kExtendedTemplate));
            desktop.fileNames.push_back(path);
        }
        desktop.answers = {Answer::No};  // the changed template character is dropped
        session().command(command);
        paint();
        EXPECT_FALSE(desktop.enabled.at(Control::UndoStepItem));
        EXPECT_FALSE(desktop.enabled.at(Control::RotateItem)) << "an extended set";
        const GlyphRows loaded = rows();
        // Sent although the item is disabled: the command itself must leave the loaded rows alone.
        session().command(CmdUndoStep);
        paint();
        EXPECT_EQ(rows(), loaded);
    }
}

TEST_F(EditInputTest, CopyAndPasteGoThroughTheSystemClipboard) {
    start();
    selectByMouse(0x41);
    const GlyphRows a = rows();
    session().command(CmdCopy);
    // Each row is eight characters and a line feed, with # for a set square. The first 18
    // characters are thus the two top rows of 41h, 1Ch and 22h.
    EXPECT_EQ(desktop.clipboard.substr(0, 18), "...###..\n..#...#.\n");
    selectByMouse(0x42);
    session().command(CmdPaste);
    paint();
    EXPECT_EQ(rows(), a);
    EXPECT_TRUE(desktop.enabled.at(Control::UndoButton));
    // The paste is one step of the history, and going back leaves 42h unchanged.
    session().command(CmdUndoStep);
    paint();
    EXPECT_FALSE(desktop.enabled.at(Control::UndoButton));

    // Holds no pattern of squares, so the paste ends in a message.
    desktop.clipboard = "kein Zeichen";
    session().command(CmdPaste);
    EXPECT_EQ(desktop.messages.back().text, text::pasteRefused(false));
}

// As 30h is current after start(), that code in the table means the key selected nothing. Ctrl or
// Alt alone rules a character out; both together do not.
TEST_F(EditInputTest, APrintableKeySelectsItsCode) {
    const struct {
        const char* name;
        std::string text;
        bool ctrl, alt;
        int code;         // current afterwards
        const char* box;  // the text of the box shown, if any
    } cases[] = {
        {"a letter", "A", false, false, 0x41, nullptr},
        {"a small letter", "a", false, false, 0x61, nullptr},
        {"a digit", "7", false, false, 0x37, nullptr},
        {"the tilde, the last printable", "~", false, false, 0x7E, nullptr},
        {"AltGr on Windows: Ctrl and Alt", "@", true, true, 0x40, nullptr},
        {"a control code's key", "!", false, false, 0x30,
         "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)"},
        {"the underscore, 5Fh", "_", false, false, 0x30,
         "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)"},
        {"Space presses a button instead", " ", false, false, 0x30, nullptr},
        {"Ctrl with a letter", "a", true, false, 0x30, nullptr},
        {"Alt with a letter", "a", false, true, 0x30, nullptr},
        {"Ctrl+A's control character", "\x01", true, false, 0x30, nullptr},
        {"Escape", "\x1b", false, false, 0x30, nullptr},
        {"Delete", "\x7f", false, false, 0x30, nullptr},
        {"a key without text", "", false, false, 0x30, nullptr},
        {"a letter outside ASCII", "ä", false, false, 0x30, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Session puts 30h back after a case that moved away from it. The desktop outlives
        // it, so its messages are cleared separately.
        start();
        desktop.messages.clear();
        session().keyTyped(c.text, c.ctrl, c.alt);
        EXPECT_EQ(session().edit().currentCode, c.code);
        if (c.box) {
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, c.box);
        } else {
            // Space and 7Fh are among the refused codes too, but they are not taken as typed
            // characters and so bring up no box.
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
}

TEST_F(EditInputTest, KeysAskFirstAboutAChangeAsAClickDoes) {
    start();
    useFileSet();
    session().leftButton(squareAt(0, 0));
    paint();
    ASSERT_TRUE(session().edit().modified);

    // Cancel keeps both the code and the change, so the next command has to ask again, which makes
    // two questions.
    desktop.answers = {Answer::Cancel};
    session().keyTyped("B", false, false);
    EXPECT_EQ(session().edit().currentCode, 0x30);
    desktop.answers = {Answer::Cancel};
    session().command(CmdCodeRight);
    EXPECT_EQ(session().edit().currentCode, 0x30);
    ASSERT_EQ(desktop.messages.size(), 2u);
    for (const MessageRequest& m : desktop.messages) {
        EXPECT_EQ(m.caption, "Anfrage");
        EXPECT_EQ(m.text, "Aktuelles Zeichen wurde geändert, erst speichern?");
    }

    desktop.answers = {Answer::No};
    // No drops the change and lets the move go on; one row down adds 10h, from 30h to 40h.
    session().command(CmdCodeDown);
    EXPECT_EQ(session().edit().currentCode, 0x40);
    EXPECT_EQ(desktop.codeField, "40h");
}

TEST_F(EditInputTest, CtrlWithAnArrowMovesThroughTheOverview) {
    start();
    const struct {
        int command;
        int code;
    } moves[] = {{CmdCodeRight, 0x31}, {CmdCodeUp, 0x11},    // over 21h
                 {CmdCodeLeft, 0x10},  {CmdCodeLeft, 0x10},  // 0Fh is on the row above
                 {CmdCodeDown, 0x30},  {CmdCodeDown, 0x40}};
    // The moves build on each other, starting at 30h. Refused codes are passed over without a
    // message: up from 31h skips 21h, and down from 10h skips 20h to reach 30h.
    for (const auto& m : moves) {
        session().command(m.command);
        EXPECT_EQ(session().edit().currentCode, m.code) << m.command;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(EditInputTest, HintsOverMagnifierAndOverview) {
    start();
    const auto magnifier = session().hint(squareAt(3, 3));
    ASSERT_TRUE(magnifier);
    EXPECT_EQ(magnifier->text, text::kMagnifierHint);
    EXPECT_TRUE(magnifier->area.contains(squareAt(7, 7)));
    EXPECT_FALSE(magnifier->area.contains(squareAt(0, 8))) << "the normal set has 8 rows";
    // Below the squares and the preview, so it covers neither.
    EXPECT_GE(magnifier->anchor.y, kMagnifierRegionNormal.bottom);

    const auto overview = session().hint({200, 200});
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->text, text::kOverviewHint);
    EXPECT_GE(overview->anchor.y, 315) << "outside what a photo takes";

    // Points over neither the magnifier nor the overview get no hint.
    EXPECT_FALSE(session().hint({10, 10}));
    EXPECT_FALSE(session().hint({720, 300}));

    session().command(CmdTemplateExtended);
    // Row 13 is at y = 308, beyond the 8 rows of the normal set, so this hint depends on the
    // larger magnifier.
    const auto extended = session().hint(squareAt(0, 13));
    ASSERT_TRUE(extended);
    EXPECT_GE(extended->anchor.y, kMagnifierRegionExtended.bottom);
}

}  // namespace
}  // namespace orb7
