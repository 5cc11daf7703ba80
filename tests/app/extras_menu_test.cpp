/*
 * Drives a Session through commands for importing, joining, loading and saving sets, and checks
 * what it reports to a fake desktop. Files are written to a temporary directory and their names
 * queued in the desktop before the command that asks for them. The resulting set decides whether
 * splitting is offered and which source is checked in the menu. The last test follows a click
 * through the paint to the refresh of the sample text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/ids.h"
#include "app/session.h"
#include "extras/extras_fixture.h"
#include "platform/raster.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"
#include "support/template_file.h"

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::TempDir;

// Commands that stay enabled for normal and extended sets alike; CmdSplit is left out because it
// depends on the set.
constexpr int kAlwaysOn[] = {CmdImportFont, CmdExportPicture, CmdExportPsf, CmdJoin,
                             CmdIntelHex,   CmdSRecord,       CmdChecksums, CmdSampleText};

class ExtrasMenuTest : public ::testing::Test {
  public:
    // Does not paint: the menu states are read straight after open() or a command.
    void start(const char* argument = "") {
        session_ = std::make_unique<Session>(desktop, parseSwitches(argument), dir.path().string());
        session_->open();
    }
    void load(const std::string& name, std::string_view templateName) {
        const auto path = dir.file(name);
        test::writeBytes(path, test::templateFile(templateName));
        desktop.fileNames.push_back(path);
        session_->command(CmdLoadFile);
    }
    void importBdf() {
        const auto path = dir.file("zwei.bdf");
        test::writeText(path, test::twoGlyphBdf());
        desktop.fileNames.push_back(path);
        session_->command(CmdImportFont);
    }
    void join() {
        // The extended set is cut after 1024 bytes. Just the first half's name is queued, while
        // the second lies beside it as rom-hi.bin.
        const auto set = test::templateFile(kExtendedTemplate);
        test::writeBytes(dir.file("rom-lo.bin"), {set.begin(), set.begin() + 1024});
        test::writeBytes(dir.file("rom-hi.bin"), {set.begin() + 1024, set.end()});
        desktop.fileNames.push_back(dir.file("rom-lo.bin"));
        session_->command(CmdJoin);
    }

    TempDir dir;
    FakeDesktop desktop;
    std::unique_ptr<Session> session_;
};

TEST_F(ExtrasMenuTest, EachItemEnabledWhereItApplies) {
    struct Case {
        const char* what;
        const char* argument;
        std::function<void(ExtrasMenuTest&)> then;
        bool split;
    };
    // Where a step follows, the start has the opposite split state, so the step itself must switch
    // the item: "/E" starts with it enabled, no argument with it disabled.
    const Case cases[] = {
        {"standard template", "", nullptr, false},
        {"extended template", "/E", nullptr, true},
        {"normal file set", "/E", [](ExtrasMenuTest& t) { t.load("n.bin", kStandardTemplate); },
         false},
        {"extended file set", "", [](ExtrasMenuTest& t) { t.load("e.bin", kExtendedTemplate); },
         true},
        {"imported font of 8 rows", "/E", [](ExtrasMenuTest& t) { t.importBdf(); }, false},
        {"two halves joined", "", [](ExtrasMenuTest& t) { t.join(); }, true},
        {"back to the standard template", "/E",
         [](ExtrasMenuTest& t) { t.session_->command(CmdTemplateStandard); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the case before reported, so that an old menu state cannot satisfy the
        // checks.
        desktop = {};
        start(c.argument);
        if (c.then) c.then(*this);
        EXPECT_EQ(desktop.menuEnabled.at(CmdSplit), c.split);
        for (const int id : kAlwaysOn) EXPECT_TRUE(desktop.menuEnabled.at(id)) << id;
    }
}

TEST_F(ExtrasMenuTest, ASetFromElsewhereChecksNoSourceInTheSetMenu) {
    start();
    importBdf();
    EXPECT_TRUE(session_->image().readOnly);
    for (const int id : {CmdTemplateStandard, CmdTemplateExtended, CmdLoadFile})
        EXPECT_FALSE(desktop.checked.at(id)) << id;
    // "in Datei speichern unter..." makes it a file set.
    desktop.fileNames.push_back(dir.file("eigen.bin"));
    session_->command(CmdSaveAs);
    EXPECT_FALSE(session_->image().readOnly);
    EXPECT_EQ(session_->image().name, dir.file("eigen.bin"));
    // A complete normal set is written, whatever the font supplied: 128 codes of 8 rows, one byte
    // a row, make 1024 bytes.
    EXPECT_EQ(test::readBytes(dir.file("eigen.bin")).size(), 1024u);
}

TEST_F(ExtrasMenuTest, TheTestTextOpensAndFollowsEveryPaint) {
    start();
    session_->command(CmdSampleText);
    EXPECT_EQ(desktop.sampleTextShown, 1);
    const int before = desktop.sampleTextRefreshed;
    // A magnifier click is carried out in the paint; the test text is told afterwards.
    session_->leftButton({460, 48});
    // The press alone must not refresh the text, which would still show the character as it was
    // before the click.
    EXPECT_EQ(desktop.sampleTextRefreshed, before);
    Raster raster(kClientWidth, kClientHeight);
    // Painting the magnifier's part of the window is enough to carry out the click, and it brings
    // exactly one refresh.
    session_->paint(raster, magnifierRegion(false));
    EXPECT_EQ(desktop.sampleTextRefreshed, before + 1);
    // The paint has used up the action, so a further paint does not repeat the click.
    EXPECT_EQ(session_->edit().pendingAction, PendingAction::None);
}

}  // namespace
}  // namespace orb7
