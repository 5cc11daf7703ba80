/*
 * Runs a Session against a FakeDesktop and a temporary directory, from opening through editing and
 * saving to closing, and looks closest at when unsaved work is asked about. Two states matter
 * there: a current character with an uncommitted change, shown by modified, and a commit that
 * reached the image in memory but not its file, which persists when modified is already false. The
 * fixture's helpers bring a session into either state once start() has run. Tests queue answers
 * and file names before the call that needs them, and paint before reading state that a paint
 * updates.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/ids.h"
#include "charset/templates.h"
#include "platform/raster.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"
#include "support/template_file.h"

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::readBytes;
using test::TempDir;
using test::templateFile;
using test::writeBytes;

// The rows of the normal set's character: rows 8 to 13 take no part in it.
std::vector<int> normalRows(const GlyphRows& rows) {
    // Widened to int, so that the rows compare directly with values computed as int.
    return {rows.begin(), rows.begin() + kNormalRows};
}

class SessionTest : public ::testing::Test {
  protected:
    // Makes a new session and opens it, dropping the previous one. What the desktop has recorded
    // stays, so loops assign a fresh FakeDesktop first.
    void start(const char* argument = "") {
        session_ = std::make_unique<Session>(desktop, parseSwitches(argument), dir.path().string());
        session_->open();
    }
    Session& session() { return *session_; }
    // What Qt does after an invalidation: a paint of the whole client area.
    void paintAll() {
        Raster raster(kClientWidth, kClientHeight);
        session().paint(raster, kWholeWindow);
    }
    // Turns the template into a file set and changes the current character on it.
    std::string fileSetWithChange() {
        const auto path = dir.file("User_ZG.bin");
        // Clears what a previous round left, be it a file or an empty directory; a missing path is
        // no error.
        std::filesystem::remove(path);
        desktop.fileNames.push_back(path);
        // The save-as takes the queued name and turns the read-only template into a set that can
        // be committed to its file. The file then holds the unchanged template.
        session().command(CmdSaveAs);
        session().command(BtnSetAll);
        // BtnSetAll has already filled the rows; modified follows from them in the paint.
        paintAll();
        EXPECT_TRUE(session().edit().modified);
        return path;
    }
    // The same, committed while the set's file could not be written: the change of 30h is
    // in memory only.
    std::string fileSetWithFailedCommit() {
        const auto path = fileSetWithChange();
        // A directory of the same name makes opening the file for writing fail. It stays there on
        // return, so a test that wants a writable path removes it.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        desktop.messages.clear();
        session().command(BtnCommit);
        paintAll();
        EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{"Schreiben nicht erfolgreich"});
        return path;
    }

    TempDir dir;
    FakeDesktop desktop;
    // Declared last, so the session is destroyed before the desktop and the directory it works
    // with.
    std::unique_ptr<Session> session_;
};

TEST_F(SessionTest, OpensWithTheStandardTemplate) {
    start();
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG1");
    EXPECT_EQ(desktop.status[2], "normaler Zeichensatz 1K");
    EXPECT_EQ(desktop.codeField, "30h");
    EXPECT_EQ(session().edit().currentCode, 0x30);
    // at(): a control never set would read as off and hide a missing call.
    EXPECT_FALSE(desktop.enabled.at(Control::CommitButton));
    EXPECT_FALSE(desktop.enabled.at(Control::UndoButton));
    EXPECT_TRUE(desktop.checked[CmdTemplateStandard]);
    EXPECT_FALSE(desktop.checked.at(CmdTemplateExtended));
    EXPECT_FALSE(desktop.checked.at(CmdLoadFile));
    EXPECT_TRUE(desktop.checked[CmdBlackWhite]);
    EXPECT_FALSE(desktop.checked.at(CmdGreen));
    EXPECT_FALSE(desktop.checked.at(CmdInverse));
    EXPECT_FALSE(session().edit().modified);
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);
    paintAll();
    EXPECT_EQ(desktop.status[1], "1024");
}

TEST_F(SessionTest, SwitchesFromTheCommandLine) {
    start("/G/I/E");
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG2");
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_TRUE(desktop.checked[CmdTemplateExtended]);
    EXPECT_FALSE(desktop.checked.at(CmdTemplateStandard));
    EXPECT_TRUE(desktop.checked[CmdGreen]);
    EXPECT_FALSE(desktop.checked.at(CmdBlackWhite));
    EXPECT_TRUE(desktop.checked[CmdInverse]);
    EXPECT_EQ(session().mode().ink, (Rgb{0, 255, 0}));
    EXPECT_EQ(session().mode().paper, (Rgb{0, 64, 0}));
}

TEST_F(SessionTest, SwitchingTemplatesKeepsTheCurrentCode) {
    start();
    // 70 lies in column 0 and columns are 20 pixels apart: 70 + 300 = 370 is column 15, and y = 60
    // is in the first row.
    session().leftButton({70 + 15 * 20, 60});  // 0Fh
    ASSERT_EQ(session().edit().currentCode, 0x0F);
    session().command(CmdTemplateExtended);
    EXPECT_EQ(session().edit().currentCode, 0x0F);
    GlyphRows full;
    full.fill(0xFF);
    EXPECT_EQ(session().edit().workingRows, full);
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG2");
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_TRUE(desktop.checked[CmdTemplateExtended]);
    EXPECT_FALSE(desktop.checked.at(CmdTemplateStandard));
    EXPECT_FALSE(desktop.checked.at(CmdLoadFile));

    session().command(CmdTemplateStandard);
    EXPECT_FALSE(session().image().extended);
    EXPECT_EQ(session().image().size, 1024u);
    EXPECT_TRUE(desktop.checked[CmdTemplateStandard]);
    EXPECT_FALSE(desktop.checked.at(CmdTemplateExtended));
}

// The file's mark is the one a template switch has to take away.
TEST_F(SessionTest, SwitchingFromAFileSetMovesTheCheckMark) {
    // otherTemplate is the mark that must stay off; name is expected both as the image's name and
    // in status field 0.
    const struct {
        int command;
        int otherTemplate;
        std::string_view name;
    } cases[] = {{CmdTemplateStandard, CmdTemplateExtended, kStandardTemplate},
                 {CmdTemplateExtended, CmdTemplateStandard, kExtendedTemplate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same object gets new contents, so the reference held by the previous session stays
        // valid until start() replaces that session.
        desktop = FakeDesktop{};
        start();
        const auto path = dir.file("loaded.bin");
        // 1024 bytes is the size of a normal set. The 55h filling differs from the standard
        // template's 1Ch in row 0 of 30h, so rows left over from the file would be noticed.
        writeBytes(path, std::vector<std::uint8_t>(1024, 0x55));
        desktop.fileNames.push_back(path);
        session().command(CmdLoadFile);
        ASSERT_EQ(session().image().name, path);
        ASSERT_TRUE(desktop.checked.at(CmdLoadFile));

        session().command(c.command);
        EXPECT_TRUE(desktop.checked.at(c.command));
        EXPECT_FALSE(desktop.checked.at(c.otherTemplate));
        EXPECT_FALSE(desktop.checked.at(CmdLoadFile));
        EXPECT_EQ(session().image().name, c.name);
        EXPECT_TRUE(session().image().readOnly);
        EXPECT_EQ(desktop.status[0], c.name);
        EXPECT_EQ(session().edit().workingRows[0], templateFile(c.name)[rowOffset(0x30, 0)]);
    }
}

TEST_F(SessionTest, DisplayMenuKeepsChecksAndColoursInStep) {
    start();
    const Rgb ink = session().mode().pixelColour(), paper = session().mode().backgroundColour();
    session().command(CmdInverse);
    EXPECT_TRUE(desktop.checked[CmdInverse]);
    EXPECT_EQ(session().mode().pixelColour(), paper);
    session().command(CmdInverse);
    EXPECT_FALSE(desktop.checked[CmdInverse]);
    EXPECT_EQ(session().mode().pixelColour(), ink);
    EXPECT_EQ(session().mode().backgroundColour(), paper);

    session().command(CmdGreen);
    EXPECT_TRUE(desktop.checked[CmdGreen]);
    EXPECT_FALSE(desktop.checked[CmdBlackWhite]);
    session().command(CmdBlackWhite);
    EXPECT_FALSE(desktop.checked[CmdGreen]);
    EXPECT_TRUE(desktop.checked[CmdBlackWhite]);
    EXPECT_EQ(session().mode().ink, (Rgb{255, 255, 255}));
}

// Each edit button reaches its own action. The expected rows are worked out here from the
// template's 30h, so that two swapped routes cannot agree with the code they call.
TEST_F(SessionTest, EditButtonsChangeTheCurrentCharacter) {
    const auto source = templateFile(kStandardTemplate);
    // Rows beyond the character count as blank, which gives the shifts their edges: shifting up
    // puts zero(8) = 0 into row 7, shifting down puts zero(-1) = 0 into row 0.
    auto zero = [&](int r) -> int {
        return r < 0 || r >= kNormalRows ? 0 : source[rowOffset(0x30, r)];
    };
    const struct {
        const char* name;
        std::vector<int> commands;
        // Computes the expected value of one row from the template. Row 0 is 1Ch, so left gives
        // 38h, right 0Eh and invert E3h.
        std::function<int(int)> row;
    } cases[] = {
        {"<", {BtnShiftLeft}, [&](int r) { return (zero(r) << 1) & 0xFF; }},
        {">", {BtnShiftRight}, [&](int r) { return zero(r) >> 1; }},
        {"^", {BtnShiftUp}, [&](int r) { return zero(r + 1); }},
        {"v", {BtnShiftDown}, [&](int r) { return zero(r - 1); }},
        {"I", {BtnInvert}, [&](int r) { return ~zero(r) & 0xFF; }},
        {"A", {BtnSetAll}, [](int) { return 0xFF; }},
        {"A, undo", {BtnSetAll, BtnUndo}, zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop{};
        start();
        ASSERT_EQ(session().edit().currentCode, 0x30);
        // In the undo case the second step also checks that a notification leaves the solid rows
        // alone before the real click restores the template's.
        for (const int id : c.commands) {
            const auto before = session().edit().workingRows;
            session().command(id, 1);  // not a click
            EXPECT_EQ(session().edit().workingRows, before);
            session().command(id);
        }
        std::vector<int> expected;
        for (int r = 0; r < kNormalRows; ++r) expected.push_back(c.row(r));
        // No paint has run since the commands, so this shows that the buttons work on the rows
        // directly, undo included.
        EXPECT_EQ(normalRows(session().edit().workingRows), expected);
        EXPECT_TRUE(desktop.messages.empty());
    }
}

TEST_F(SessionTest, CommitButtonWritesAFileSetToItsFile) {
    start();
    const auto path = fileSetWithChange();
    // Notification 1 must not commit: the file still equals the template that the save-as wrote.
    session().command(BtnCommit, 1);
    EXPECT_EQ(readBytes(path), templateFile(kStandardTemplate));

    session().command(BtnCommit);
    auto expected = templateFile(kStandardTemplate);
    // Only the eight rows of 30h may differ; comparing the whole file also catches bytes written
    // to another character.
    for (int r = 0; r < kNormalRows; ++r) expected[rowOffset(0x30, r)] = 0xFF;
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(desktop.saveRequests.size(), 1u) << "only the save-as asked for a name";
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(SessionTest, CommandsWithANotificationCodeAreIgnored) {
    start();
    // Inverse is a toggle that starts off, so a command wrongly carried out would show at once.
    session().command(CmdInverse, 1);
    EXPECT_FALSE(session().mode().inverse);
}

TEST_F(SessionTest, RightClicksInTheOverviewDoNothing) {
    start();
    const auto before = session().edit();
    // This point is in the 05h cell, so a change of the current code from 30h would give away a
    // click handled like a left one.
    session().rightButton({170, 60});
    paintAll();
    EXPECT_EQ(session().edit().currentCode, before.currentCode);
    EXPECT_EQ(session().edit().workingRows, before.workingRows);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(SessionTest, ClicksReachTheEditor) {
    start();
    session().leftButton({170, 60});
    EXPECT_EQ(desktop.codeField, "05h");
    // Column 0 is 00h, one of the control characters listed in the message. The refusal leaves 05h
    // current.
    session().leftButton({70, 60});
    EXPECT_EQ(desktop.messageTexts(),
              std::vector<std::string>{
                  "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)"});
    EXPECT_EQ(session().edit().currentCode, 0x05);

    // Dot 0 of row 0 is bit 80h. Setting it changes nothing in 05h, clearing it gives 00h, and the
    // paints in between carry the clicks out.
    session().leftButton({460, 48});
    paintAll();
    EXPECT_EQ(session().edit().workingRows[0], 0x80);  // 05h row 0 is 80h already
    session().rightButton({460, 48});
    paintAll();
    EXPECT_EQ(session().edit().workingRows[0], 0x00);
    EXPECT_TRUE(desktop.enabled[Control::UndoButton]);
    EXPECT_FALSE(desktop.enabled[Control::CommitButton]);
}

TEST_F(SessionTest, MenuCommandsOpenTheirDialogs) {
    start();
    session().command(CmdHelp);
    session().helpRequest();
    session().command(CmdInfo);
    EXPECT_EQ(desktop.helpDialogs, 2);
    EXPECT_EQ(desktop.authorDialogs, 1);
    session().command(BtnEditingHelp);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Editor");
}

TEST_F(SessionTest, QuitEndsWithoutAsking) {
    start();
    fileSetWithChange();
    const auto questions = desktop.messages.size();
    session().command(CmdQuit);
    EXPECT_TRUE(desktop.ended);
    EXPECT_EQ(desktop.messages.size(), questions);
}

TEST_F(SessionTest, CloseAsksAboutAnUncommittedChange) {
    // closes is the result of closeRequest(), written whether the file then holds the change.
    // Cancel keeps the window and writes nothing, No closes without writing, Yes writes and
    // closes.
    struct Case {
        Answer answer;
        bool closes;
        bool written;
    };
    for (const Case c : {Case{Answer::Cancel, false, false}, Case{Answer::No, true, false},
                         Case{Answer::Yes, true, true}}) {
        FakeDesktop fresh;
        desktop = std::move(fresh);
        start();
        const auto path = fileSetWithChange();
        desktop.messages.clear();
        desktop.answers.push_back(c.answer);
        EXPECT_EQ(session().closeRequest(), c.closes);
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages[0].caption, "Beenden?");
        EXPECT_EQ(desktop.messages[0].text, "Aktuelles Zeichen wurde geändert, erst speichern?");
        // Row 0 of 30h is 1Ch in the file from the save-as and FFh once the change is committed.
        EXPECT_EQ(readBytes(path)[rowOffset(0x30, 0)], c.written ? 0xFF : 0x1C);
    }
}

TEST_F(SessionTest, CloseWithoutAChangeDoesNotAsk) {
    start();
    session().command(BtnSetAll);  // a template change never asks
    paintAll();
    // modified stays false on a template, so an edited character is no reason for a question.
    EXPECT_TRUE(session().closeRequest());
    EXPECT_TRUE(desktop.messages.empty());
}

// Yes means "keep my change": when it cannot be written the window must stay open.
TEST_F(SessionTest, CloseStaysOpenWhenTheWriteFails) {
    start();
    const auto path = fileSetWithChange();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // the set's file can no longer be written
    desktop.messages.clear();
    desktop.answers.push_back(Answer::Yes);
    // A false result keeps the window open with the change still in memory, and the failure is
    // reported after the question.
    EXPECT_FALSE(session().closeRequest());
    EXPECT_EQ(desktop.messageTexts(),
              (std::vector<std::string>{"Aktuelles Zeichen wurde geändert, erst speichern?",
                                        "Schreiben nicht erfolgreich"}));
}

// The two commands that replace the whole set.
constexpr int kSetReplacing[] = {CmdTemplateExtended, CmdLoadFile};

TEST_F(SessionTest, CancelAtTheSaveFirstQuestionKeepsTheSet) {
    for (const int command : kSetReplacing) {
        SCOPED_TRACE(command);
        desktop = FakeDesktop{};
        start();
        const auto path = fileSetWithChange();
        // Copies taken with the change still uncommitted. Cancel must leave the image, the rows
        // and the check marks as they are.
        const auto image = session().image();
        const auto rows = session().edit().workingRows;
        const auto marks = desktop.checked;
        desktop.messages.clear();
        desktop.answers.push_back(Answer::Cancel);

        session().command(command);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].caption, "Anfrage");
        EXPECT_EQ(desktop.messages[0].text, "Aktuelles Zeichen wurde geändert, erst speichern?");
        // The question comes before the file dialog, so after Cancel CmdLoadFile does not get as
        // far as asking for a name.
        EXPECT_TRUE(desktop.openRequests.empty());
        EXPECT_EQ(session().image().name, path);
        EXPECT_FALSE(session().image().readOnly);
        EXPECT_FALSE(session().image().extended);
        EXPECT_EQ(session().image().buffer, image.buffer);
        EXPECT_EQ(session().edit().workingRows, rows);
        EXPECT_TRUE(session().edit().modified);
        EXPECT_EQ(desktop.checked, marks);
        EXPECT_EQ(desktop.status[0], path);
        EXPECT_EQ(readBytes(path), templateFile(kStandardTemplate));
    }
}

// Yes asked to keep the change: a set that could not take it is not thrown over.
TEST_F(SessionTest, ASetWhoseWriteFailedIsNotReplaced) {
    for (const int command : kSetReplacing) {
        SCOPED_TRACE(command);
        desktop = FakeDesktop{};
        start();
        const auto path = fileSetWithChange();
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        const auto marks = desktop.checked;
        desktop.messages.clear();
        desktop.answers.push_back(Answer::Yes);

        session().command(command);
        EXPECT_EQ(desktop.messageTexts(),
                  (std::vector<std::string>{"Aktuelles Zeichen wurde geändert, erst speichern?",
                                            "Schreiben nicht erfolgreich"}));
        EXPECT_TRUE(desktop.openRequests.empty());
        EXPECT_EQ(session().image().name, path);
        EXPECT_FALSE(session().image().extended);
        EXPECT_EQ(session().image().buffer[rowOffset(0x30, 0)], 0xFF);  // committed in memory
        EXPECT_EQ(session().edit().workingRows[0], 0xFF);
        EXPECT_EQ(desktop.checked, marks);
        EXPECT_EQ(desktop.status[0], path);
        std::filesystem::remove(path);
    }
}

// A commit whose write failed lives only in memory. Moving to another character keeps it
// there, but whatever leaves the set asks first, even though the character itself shows no
// change any more.
TEST_F(SessionTest, AFailedCommitIsAskedAboutBeforeTheSetIsLeft) {
    enum class Leave { Close, Template, File };
    // goesOn tells whether the session is left: by closing, by the template being loaded, or by
    // the file dialog being opened. With fileWritableAgain the directory is removed before the
    // question, so that a Yes can be carried out.
    const struct {
        const char* name;
        Leave leave;
        Answer answer;
        bool fileWritableAgain;
        bool goesOn;
    } cases[] = {
        {"close, cancel", Leave::Close, Answer::Cancel, false, false},
        {"close, no", Leave::Close, Answer::No, false, true},
        {"close, yes, still failing", Leave::Close, Answer::Yes, false, false},
        {"close, yes, writable again", Leave::Close, Answer::Yes, true, true},
        {"template, cancel", Leave::Template, Answer::Cancel, false, false},
        {"template, no", Leave::Template, Answer::No, false, true},
        {"file, cancel", Leave::File, Answer::Cancel, false, false},
        {"file, yes, writable again", Leave::File, Answer::Yes, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop{};
        start();
        const auto path = fileSetWithFailedCommit();
        // The failed commit did reach the image, so the character counts as unchanged and modified
        // can't be what triggers the question.
        ASSERT_FALSE(session().edit().modified);
        // Another character: the set, and the commit in it, stay.
        session().leftButton({90, 100});  // 11h
        // Still just the failure message from the setup: changing the character asks nothing.
        EXPECT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(session().edit().currentCode, 0x11);

        if (c.fileWritableAgain) std::filesystem::remove(path);
        desktop.messages.clear();
        desktop.answers.push_back(c.answer);
        // std::nullopt stands for a dialog closed without a name. The case needs the dialog to
        // open, not a set to be loaded.
        if (c.leave == Leave::File) desktop.fileNames.push_back(std::nullopt);
        bool closes = false;
        switch (c.leave) {
            case Leave::Close:
                closes = session().closeRequest();
                break;
            case Leave::Template:
                session().command(CmdTemplateExtended);
                break;
            case Leave::File:
                session().command(CmdLoadFile);
                break;
        }

        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages[0].caption, c.leave == Leave::Close ? "Beenden?" : "Anfrage");
        EXPECT_EQ(desktop.messages[0].text,
                  "Zeichensatz wurde geändert und nicht gespeichert, erst speichern?");
        // Loading is judged by the request for a name, because the cancelled dialog leaves the old
        // set in place either way.
        const bool wentOn = c.leave == Leave::Close      ? closes
                            : c.leave == Leave::Template ? session().image().name == "Vorlage_ZG2"
                                                         : !desktop.openRequests.empty();
        EXPECT_EQ(wentOn, c.goesOn);
        if (!c.goesOn && c.leave != Leave::File) {
            EXPECT_EQ(session().image().name, path);
            EXPECT_EQ(session().image().buffer[rowOffset(0x30, 0)], 0xFF);
        }
        if (c.fileWritableAgain) {
            EXPECT_EQ(readBytes(path)[rowOffset(0x30, 0)], 0xFF) << "the commit reached the file";
        }
        // The path may be a directory or a written file here; remove_all takes both, and a missing
        // path too.
        std::filesystem::remove_all(path);
    }
}

// The same for a template whose commit found no file: Yes asks for a file name again, and
// without one the program stays.
TEST_F(SessionTest, AFailedCommitOnATemplateAsksForAFileBeforeClosing) {
    start();
    session().command(BtnSetAll);
    paintAll();
    // The folder in this name was never created, so the write fails and the change of 30h is left
    // in memory.
    desktop.fileNames.push_back(dir.file("missing/BM.bin"));
    session().command(BtnCommit);
    ASSERT_EQ(desktop.messageTexts().back(), "Schreiben nicht erfolgreich");

    desktop.messages.clear();
    desktop.answers.push_back(Answer::Yes);
    // Yes leads on to a file name, and this leaves it unanswered. The set is still unsaved, so
    // closing is refused.
    desktop.fileNames.push_back(std::nullopt);
    EXPECT_FALSE(session().closeRequest());
    EXPECT_EQ(desktop.messageTexts(),
              (std::vector<std::string>{
                  "Zeichensatz wurde geändert und nicht gespeichert, erst speichern?",
                  "In die Vorlage kann nicht geschrieben werden, bitte unter neuem Dateinamen "
                  "speichern."}));

    const auto saved = dir.file("BM.bin");
    // The second attempt asks again, which shows that giving no name didn't clear the unsaved
    // state.
    desktop.answers.push_back(Answer::Yes);
    desktop.fileNames.push_back(saved);
    EXPECT_TRUE(session().closeRequest());
    EXPECT_EQ(readBytes(saved)[rowOffset(0x30, 0)], 0xFF);
}

// "Nein" to the current character drops its change only: the failed commit before it still
// goes with the set, so the set is asked about next, and Yes writes it without that change.
TEST_F(SessionTest, NoToTheCharacterStillAsksAboutAFailedCommit) {
    // The first answer is No in each case. setAnswer goes to the second question, and switched
    // tells whether the extended template is loaded afterwards.
    const struct {
        const char* name;
        Answer setAnswer;
        bool switched;
    } cases[] = {
        {"cancel", Answer::Cancel, false},
        {"no", Answer::No, true},
        {"yes", Answer::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop{};
        start();
        const auto path = fileSetWithFailedCommit();  // 30h all set
        session().leftButton({90, 100});              // 11h
        // Makes 11h a second, uncommitted change beside the commit of 30h that is held in memory.
        session().command(BtnInvert);
        paintAll();
        ASSERT_TRUE(session().edit().modified);
        std::filesystem::remove(path);  // writable again

        desktop.messages.clear();
        // Used in order: No for the character, then the answer for the set.
        desktop.answers = {Answer::No, c.setAnswer};
        session().command(CmdTemplateExtended);

        EXPECT_EQ(desktop.messageTexts(),
                  (std::vector<std::string>{
                      "Aktuelles Zeichen wurde geändert, erst speichern?",
                      "Zeichensatz wurde geändert und nicht gespeichert, erst speichern?"}));
        EXPECT_EQ(session().image().name == "Vorlage_ZG2", c.switched);
        if (c.setAnswer == Answer::Yes) {
            const auto bytes = readBytes(path);
            ASSERT_EQ(bytes.size(), 1024u);
            EXPECT_EQ(bytes[rowOffset(0x30, 0)], 0xFF);  // the commit that had failed
            // No discarded the inversion of 11h, so its row goes to the file as the template has
            // it.
            EXPECT_EQ(bytes[rowOffset(0x11, 0)],
                      templateFile(kStandardTemplate)[rowOffset(0x11, 0)]);
        } else {
            // The directory was removed above, so a file here could come only from a save that
            // Cancel and No must not make.
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        std::filesystem::remove_all(path);
    }
}

// Once the set is written after all, or replaced by another, nothing is left to ask about;
// a load refused for its size keeps the set, and the question with it.
TEST_F(SessionTest, AFailedCommitIsForgottenOnceTheSetIsWrittenOrReplaced) {
    const struct {
        const char* name;
        // Run after start(), with the path that can't be written. session() is called inside the
        // lambdas when they run, so they reach the session of the current round and not one from
        // when the table was built.
        std::function<void(const std::string& path)> then;
        bool stillAsks;
    } cases[] = {
        {"saved under another name",
         [this](const std::string&) {
             // The set's first path is still a directory; a successful write under another name is
             // enough to end the unsaved state.
             desktop.fileNames.push_back(dir.file("good.bin"));
             session().command(CmdSaveAs);
         },
         false},
        {"a later commit reaches the file",
         [this](const std::string& path) {
             std::filesystem::remove(path);
             // Turns the solid rows of 30h into blank ones, a new change that the commit below can
             // write. With the directory gone the write succeeds and takes the earlier unsaved
             // state with it.
             session().command(BtnInvert);
             paintAll();
             session().command(BtnCommit);
         },
         false},
        {"another template",
         [this](const std::string&) {
             // No gives up the unsaved commit, and the new set starts without one.
             desktop.answers.push_back(Answer::No);
             session().command(CmdTemplateExtended);
         },
         false},
        {"another file",
         [this](const std::string&) {
             desktop.answers.push_back(Answer::No);
             const auto other = dir.file("other.bin");
             writeBytes(other, templateFile(kStandardTemplate));
             desktop.fileNames.push_back(other);
             session().command(CmdLoadFile);
         },
         false},
        {"a file of the wrong size",
         [this](const std::string&) {
             // No lets the load begin, but 500 bytes are neither 1024 nor 2048. The old set
             // remains and so must its unsaved state: No on its own doesn't clear it.
             desktop.answers.push_back(Answer::No);
             const auto wrong = dir.file("wrong.bin");
             writeBytes(wrong, std::vector<std::uint8_t>(500, 1));
             desktop.fileNames.push_back(wrong);
             session().command(CmdLoadFile);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop{};
        start();
        const auto path = fileSetWithFailedCommit();

        c.then(path);
        paintAll();
        desktop.messages.clear();
        // An answer is queued just where a question is due. In the other cases a question would
        // show up as a message.
        if (c.stillAsks) desktop.answers.push_back(Answer::Cancel);
        EXPECT_EQ(session().closeRequest(), !c.stillAsks);
        EXPECT_EQ(desktop.messages.empty(), !c.stillAsks) << desktop.messageTexts().size();
        std::filesystem::remove_all(path);
    }
}

}  // namespace
}  // namespace orb7
