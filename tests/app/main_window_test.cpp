/*
 * Drives a MainWindow through menu commands, clicks, paints and close requests, and checks its
 * edit state, image and colours together with what reaches a FakeDesktop. Tests call start()
 * first, because the window does not exist before it. Answers and file names are queued on the
 * desktop ahead of the command that asks for them. Edits are painted before modified is read,
 * since change tracking runs as part of a paint. Files are kept in a temporary directory, where
 * replacing a file by a directory makes a write fail.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ids.h"
#include "charset/templates.h"
#include "platform/raster.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::readBytes;
using test::TempDir;

class MainWindowTest : public ::testing::Test {
  protected:
    // A second call replaces the previous window, which lets a test start over inside a loop. The
    // desktop is kept and has to be reset separately.
    void start(const char* argument = "") {
        window_ =
            std::make_unique<MainWindow>(desktop, parseSwitches(argument), dir.path().string());
        window_->open();
    }
    MainWindow& window() { return *window_; }
    // What Qt does after an invalidation: a paint of the whole client area.
    void paintAll() {
        Raster raster(kClientWidth, kClientHeight);
        window().paint(raster, kWholeWindow);
    }
    // Turns the template into a file set and changes the current character on it.
    std::string fileSetWithChange() {
        const auto path = dir.file("User_ZG.bin");
        // An earlier round of a loop may have left a file here; removing a path that does not
        // exist is no error.
        std::filesystem::remove(path);
        desktop.fileNames.push_back(path);
        window().command(CmdSaveAs);
        window().command(BtnSetAll);
        // The button changes the rows at once, but modified is worked out in the paint.
        paintAll();
        EXPECT_TRUE(window().edit().modified);
        return path;
    }

    TempDir dir;
    FakeDesktop desktop;
    // Declared last, so it is destroyed first, while the desktop and directory it was given still
    // exist.
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, OpensWithTheStandardTemplate) {
    start();
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG1");
    EXPECT_EQ(desktop.status[2], "normaler Zeichensatz 1K");
    EXPECT_EQ(desktop.codeField, "30h");
    EXPECT_EQ(window().edit().currentCode, 0x30);
    EXPECT_FALSE(desktop.enabled[BtnCommit]);
    EXPECT_FALSE(desktop.enabled[BtnUndo]);
    EXPECT_TRUE(desktop.checked[CmdTemplateStandard]);
    EXPECT_FALSE(desktop.checked[CmdTemplateExtended]);
    EXPECT_FALSE(desktop.checked[CmdLoadFile]);
    EXPECT_TRUE(desktop.checked[CmdBlackWhite]);
    EXPECT_FALSE(desktop.checked[CmdGreen]);
    EXPECT_FALSE(desktop.checked[CmdInverse]);
    EXPECT_FALSE(window().edit().modified);
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);
    // The size field is filled during a paint, so it can't be checked along with the other two
    // above.
    paintAll();
    EXPECT_EQ(desktop.status[1], "1024");
}

TEST_F(MainWindowTest, SwitchesFromTheCommandLine) {
    start("/G/I/E");
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG2");
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_TRUE(desktop.checked[CmdTemplateExtended]);
    EXPECT_FALSE(desktop.checked[CmdTemplateStandard]);
    EXPECT_TRUE(desktop.checked[CmdGreen]);
    EXPECT_FALSE(desktop.checked[CmdBlackWhite]);
    EXPECT_TRUE(desktop.checked[CmdInverse]);
    // Read with inverse switched on: ink and paper keep bright and dark green, and the exchange
    // shows up in pixelColour() and backgroundColour() instead.
    EXPECT_EQ(window().mode().ink, (Rgb{0, 255, 0}));
    EXPECT_EQ(window().mode().paper, (Rgb{0, 64, 0}));
}

TEST_F(MainWindowTest, SwitchingTemplatesKeepsTheCurrentCode) {
    start();
    // Cells are 20 pixels apart and 70 lies in column 0, so x = 370 hits column 15 of the first
    // row.
    window().leftButton({70 + 15 * 20, 60});  // 0Fh
    ASSERT_EQ(window().edit().currentCode, 0x0F);
    window().command(CmdTemplateExtended);
    EXPECT_EQ(window().edit().currentCode, 0x0F);
    // The extended template's 0Fh has every dot set, in the rows below the normal character's
    // eight as well.
    GlyphRows full;
    full.fill(0xFF);
    EXPECT_EQ(window().edit().workingRows, full);
    EXPECT_EQ(desktop.status[0], "Vorlage_ZG2");
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_TRUE(desktop.checked[CmdTemplateExtended]);
    EXPECT_FALSE(desktop.checked[CmdTemplateStandard]);
    EXPECT_FALSE(desktop.checked[CmdLoadFile]);

    window().command(CmdTemplateStandard);
    EXPECT_FALSE(window().image().extended);
    EXPECT_EQ(window().image().size, 1024u);
    EXPECT_TRUE(desktop.checked[CmdTemplateStandard]);
}

TEST_F(MainWindowTest, DisplayMenuKeepsChecksAndColoursInStep) {
    start();
    const Rgb ink = window().mode().pixelColour(), paper = window().mode().backgroundColour();
    window().command(CmdInverse);
    EXPECT_TRUE(desktop.checked[CmdInverse]);
    EXPECT_EQ(window().mode().pixelColour(), paper);
    window().command(CmdInverse);
    EXPECT_FALSE(desktop.checked[CmdInverse]);
    EXPECT_EQ(window().mode().pixelColour(), ink);
    EXPECT_EQ(window().mode().backgroundColour(), paper);

    window().command(CmdGreen);
    EXPECT_TRUE(desktop.checked[CmdGreen]);
    EXPECT_FALSE(desktop.checked[CmdBlackWhite]);
    window().command(CmdBlackWhite);
    EXPECT_FALSE(desktop.checked[CmdGreen]);
    EXPECT_TRUE(desktop.checked[CmdBlackWhite]);
    EXPECT_EQ(window().mode().ink, (Rgb{255, 255, 255}));
}

TEST_F(MainWindowTest, CommandsWithANotificationCodeAreIgnored) {
    start();
    // A non-zero second argument marks a notification other than a click. Had it been taken for
    // one, inverse would have toggled on.
    window().command(CmdInverse, 1);
    EXPECT_FALSE(window().mode().inverse);
}

TEST_F(MainWindowTest, RightClicksInTheOverviewDoNothing) {
    start();
    const auto before = window().edit();
    // The point lies in the cell of 05h: 70 + 5 * 20. A left click there would select that
    // character.
    window().rightButton({170, 60});
    paintAll();
    EXPECT_EQ(window().edit().currentCode, before.currentCode);
    EXPECT_EQ(window().edit().workingRows, before.workingRows);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, ClicksReachTheEditor) {
    start();
    window().leftButton({170, 60});
    EXPECT_EQ(desktop.codeField, "05h");
    // x = 70 is column 0, code 00h, which is among the refused control characters, so 05h stays
    // current.
    window().leftButton({70, 60});
    EXPECT_EQ(desktop.messageTexts(),
              std::vector<std::string>{
                  "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)"});
    EXPECT_EQ(window().edit().currentCode, 0x05);

    // The magnifier's top left dot, bit 80h of row 0. The left button sets it and the right one
    // clears it, each taking effect in the paint that follows.
    window().leftButton({460, 48});
    paintAll();
    EXPECT_EQ(window().edit().workingRows[0], 0x80);  // 05h row 0 is 80h already
    window().rightButton({460, 48});
    paintAll();
    EXPECT_EQ(window().edit().workingRows[0], 0x00);
    EXPECT_TRUE(desktop.enabled[BtnUndo]);
    // Undo is available as the row now differs, but a template is read-only and offers no commit.
    EXPECT_FALSE(desktop.enabled[BtnCommit]);
}

TEST_F(MainWindowTest, MenuCommandsOpenTheirDialogs) {
    start();
    window().command(CmdHelp);
    window().helpRequest();
    window().command(CmdInfo);
    EXPECT_EQ(desktop.helpDialogs, 2);
    EXPECT_EQ(desktop.authorDialogs, 1);
    window().command(BtnEditingHelp);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Editor");
}

TEST_F(MainWindowTest, QuitEndsWithoutAsking) {
    start();
    fileSetWithChange();
    // Counted after the setup, so that only a question asked by the quit itself would show.
    const auto questions = desktop.messages.size();
    window().command(CmdQuit);
    EXPECT_TRUE(desktop.ended);
    EXPECT_EQ(desktop.messages.size(), questions);
}

TEST_F(MainWindowTest, CloseAsksAboutAnUncommittedChange) {
    struct Case {
        Answer answer;
        bool closes;
        bool written;
    };
    for (const Case c : {Case{Answer::Cancel, false, false}, Case{Answer::No, true, false},
                         Case{Answer::Yes, true, true}}) {
        FakeDesktop fresh;
        // Assigned in place: the earlier window still refers to this object until start() replaces
        // it.
        desktop = std::move(fresh);
        start();
        const auto path = fileSetWithChange();
        desktop.messages.clear();
        desktop.answers.push_back(c.answer);
        EXPECT_EQ(window().closeRequest(), c.closes);
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages[0].caption, "Beenden?");
        EXPECT_EQ(desktop.messages[0].text, "Aktuelles Zeichen wurde geändert, erst speichern?");
        // The save-as wrote the template's 1Ch; FFh gets there only by the commit that Yes brings
        // about.
        EXPECT_EQ(readBytes(path)[rowOffset(0x30, 0)], c.written ? 0xFF : 0x1C);
    }
}

TEST_F(MainWindowTest, CloseWithoutAChangeDoesNotAsk) {
    start();
    window().command(BtnSetAll);  // a template change never asks
    paintAll();
    EXPECT_TRUE(window().closeRequest());
    EXPECT_TRUE(desktop.messages.empty());
}

// Yes means "keep my change": when it cannot be written the window must stay open.
TEST_F(MainWindowTest, CloseStaysOpenWhenTheWriteFails) {
    start();
    const auto path = fileSetWithChange();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // the set's file can no longer be written
    desktop.messages.clear();
    desktop.answers.push_back(Answer::Yes);
    EXPECT_FALSE(window().closeRequest());
    EXPECT_EQ(desktop.messageTexts(),
              (std::vector<std::string>{"Aktuelles Zeichen wurde geändert, erst speichern?",
                                        "Schreiben nicht erfolgreich"}));
}

TEST_F(MainWindowTest, SwitchingTemplateKeepsASetWhoseWriteFailed) {
    start();
    const auto path = fileSetWithChange();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    desktop.answers.push_back(Answer::Yes);
    window().command(CmdTemplateExtended);
    // The switch is given up after the failed write, so the file set is still loaded.
    EXPECT_EQ(window().image().name, path);
    EXPECT_EQ(window().image().buffer[rowOffset(0x30, 0)], 0xFF);  // committed in memory
}

}  // namespace
}  // namespace orb7
