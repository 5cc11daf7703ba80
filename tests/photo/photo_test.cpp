/*
 * Runs takePhoto against a fake desktop and real files in a temporary folder. Each test first
 * queues the file name and the answers and sets what a capture returns, since the call takes them
 * as it runs. Afterwards it compares the messages, repaint requests and log recorded by the
 * desktop with the files on disk. Whether the picture was saved, declined or failed, the display
 * mode must be out of photo mode again, with the whole window invalidated last.
 */
#include "photo/photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "photo/bmp_file.h"
#include "photo/photo_fixture.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::anySuccessBox;
using test::entries;
using test::expectFrameBack;
using test::FakeDesktop;
using test::kOldFile;
using test::names;
using test::overview;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// googletest makes a new object for each test, so neither files nor desktop records carry over. A
// test may replace onCapture before it calls run().
class PhotoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        image.name = "Vorlage_ZG1";
        desktop.onCapture = [](const Rect&) { return std::optional<Raster>(overview()); };
    }
    // The temporary folder is the start folder, from which the proposed file name is built.
    void run() { takePhoto(mode, image, dir.path().string(), desktop); }

    TempDir dir;
    CharSetImage image;
    DisplayMode mode;
    FakeDesktop desktop;
};

TEST_F(PhotoTest, SavesTheOverviewWithoutTheFrame) {
    // The space and the umlaut show that the path reaches the file and the message unchanged.
    const auto path = dir.file("Foto ä.bmp");
    desktop.fileNames.push_back(path);
    // Optional, so that a callback that never ran differs from one that saw false.
    std::optional<bool> photoAtRepaint, photoAtCapture;
    std::size_t invalidatedAtRepaint = 0;
    Rect captured;
    // The callbacks look at the state in the middle of takePhoto, because afterwards photo is
    // false again and a second repaint request has been added.
    desktop.onRepaint = [&] {
        photoAtRepaint = mode.photo;
        invalidatedAtRepaint = desktop.invalidated.size();
    };
    desktop.onCapture = [&](const Rect& rect) {
        photoAtCapture = mode.photo;
        captured = rect;
        return std::optional<Raster>(overview());
    };
    run();

    const std::string proposal = dir.file("Vorlage_ZG1.bmp");
    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(desktop.saveRequests[0], (FileRequest{"Foto des Zeichensatzes speichern unter",
                                                    FileFilter::Picture, proposal}));

    // The whole window is repainted without the frame before the picture is taken.
    const std::vector<std::string> log = {
        "save Foto des Zeichensatzes speichern unter [" + proposal + "]", "repaint", "capture",
        "message Zeichensatz wurde als BMP gespeichert:: " + path};
    // Comparing the whole log pins the order: the name is asked first, and success is reported
    // only after the capture.
    EXPECT_EQ(desktop.log, log);
    EXPECT_EQ(photoAtRepaint, true);
    EXPECT_EQ(invalidatedAtRepaint, 1u);
    EXPECT_EQ(photoAtCapture, true);
    EXPECT_EQ(captured, (Rect{0, 0, 390, 315}));

    EXPECT_EQ(readBytes(path), encodeBmp(overview()));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], (MessageRequest{"Zeichensatz wurde als BMP gespeichert:", path,
                                                   Buttons::Ok, Answer::Ok, Owner::MainWindow}));
    EXPECT_EQ(desktop.status[0], "") << "the set's name stays in the status bar";
    // Once to draw the window without the frame, once to bring the frame back.
    EXPECT_EQ(desktop.invalidated, (std::vector<Rect>{kWholeWindow, kWholeWindow}));
    expectFrameBack(mode, desktop);
    // Only the picture itself remains, with no temporary file beside it.
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(PhotoNameTest, ExtensionAndOverwriteQuestion) {
    struct Case {
        const char* typed;
        const char* existing;  // a file there before, or nullptr
        std::optional<Answer> answer;
        const char* written;  // where the picture lands, or nullptr
    };
    // The extension is recognised in any mix of upper and lower case and kept as typed; otherwise
    // .bmp is added, even after another extension, so foto.bm becomes foto.bm.bmp.
    const Case cases[] = {
        {"foto", nullptr, std::nullopt, "foto.bmp"},
        {"foto.bmp", nullptr, std::nullopt, "foto.bmp"},
        {"foto.BMP", nullptr, std::nullopt, "foto.BMP"},
        {"foto.Bmp", nullptr, std::nullopt, "foto.Bmp"},
        {"foto.bm", nullptr, std::nullopt, "foto.bm.bmp"},
        {"foto.bmp.txt", nullptr, std::nullopt, "foto.bmp.txt.bmp"},
        // The question is about the name with its extension, not the one typed.
        {"foto", "foto", std::nullopt, "foto.bmp"},
        {"foto", "foto.bmp", Answer::Yes, "foto.bmp"},
        {"foto", "foto.bmp", Answer::No, nullptr},
        {"foto.BMP", "foto.BMP", Answer::No, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.existing ? " over " + std::string(c.existing) : ""));
        TempDir dir;
        FakeDesktop desktop;
        DisplayMode mode;
        CharSetImage image;
        image.name = "Vorlage_ZG1";
        desktop.onCapture = [](const Rect&) { return std::optional<Raster>(overview()); };
        desktop.fileNames.push_back(dir.file(c.typed));
        if (c.existing) writeBytes(dir.file(c.existing), kOldFile);
        // An answer is queued only where the question is expected.
        if (c.answer) desktop.answers.push_back(*c.answer);

        takePhoto(mode, image, dir.path().string(), desktop);

        // Steps over the question when there was one, so the checks below fit both kinds of case.
        std::size_t next = 0;
        if (c.answer) {
            ASSERT_GE(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[next++],
                      (MessageRequest{"Fehler", "Datei existiert bereits, überschreiben?",
                                      Buttons::YesNo, Answer::No, Owner::MainWindow}));
        }
        if (c.written) {
            const auto path = dir.file(c.written);
            EXPECT_EQ(readBytes(path), encodeBmp(overview()));
            ASSERT_EQ(desktop.messages.size(), next + 1);
            EXPECT_EQ(desktop.messages[next].text, path);
        } else {
            // After a No there is no further message, and neither a repaint nor a capture takes
            // place.
            EXPECT_EQ(desktop.messages.size(), next);
            EXPECT_EQ(desktop.repaints, 0);
            EXPECT_EQ(std::count(desktop.log.begin(), desktop.log.end(), "capture"), 0);
        }
        // The old file must be unchanged if the overwrite was declined or if the picture went to
        // another name. The null test has to come first, because c.written is compared as a
        // string.
        if (c.existing && (!c.written || std::string(c.existing) != c.written)) {
            EXPECT_EQ(readBytes(dir.file(c.existing)), kOldFile);
        }
        // In a set an overwritten file counts once, and any leftover file would show by its name.
        std::set<std::string> expected;
        if (c.existing) expected.insert(c.existing);
        if (c.written) expected.insert(c.written);
        EXPECT_EQ(names(dir.path()), expected);
        expectFrameBack(mode, desktop);
    }
}

TEST_F(PhotoTest, CancelWritesNothingAndBringsTheFrameBack) {
    // An empty optional stands for a cancelled dialog.
    desktop.fileNames.push_back(std::nullopt);
    run();
    EXPECT_EQ(entries(dir.path()), 0u);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.repaints, 0);
    // A single request here, against two for a saved picture, since nothing was repainted for a
    // capture.
    EXPECT_EQ(desktop.invalidated, (std::vector<Rect>{kWholeWindow}));
    expectFrameBack(mode, desktop);
}

TEST(PhotoFailureTest, ReportedAsAFileThatCannotBeCreated) {
    // prepare sets up the obstacle and may replace the capture. asks tells whether something of
    // that name already exists, which brings up the overwrite question first.
    struct Case {
        const char* what;
        std::string typed;  // relative to the test folder
        std::function<void(const TempDir&, FakeDesktop&)> prepare;
        bool asks;
    };
    // A folder called foto.bmp counts as existing, so the question comes and is answered Yes
    // before the failure. A picture of 389 x 315 is refused although the capture itself worked, as
    // it is one column short.
    const Case cases[] = {
        {"missing folder", "no/such/folder/foto.bmp", {}, false},
        {"a file where the folder should be", "plain.bin/foto.bmp",
         [](const TempDir& d, FakeDesktop&) { writeBytes(d.file("plain.bin"), kOldFile); }, false},
        {"a folder of that name", "foto.bmp",
         [](const TempDir& d, FakeDesktop&) { fs::create_directory(d.file("foto.bmp")); }, true},
        {"capture fails", "foto.bmp",
         [](const TempDir& d, FakeDesktop& f) {
             writeBytes(d.file("foto.bmp"), kOldFile);
             f.onCapture = [](const Rect&) { return std::optional<Raster>(); };
         },
         true},
        {"capture of another size", "foto.bmp",
         [](const TempDir& d, FakeDesktop& f) {
             writeBytes(d.file("foto.bmp"), kOldFile);
             f.onCapture = [](const Rect&) { return std::optional<Raster>(Raster(389, 315)); };
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        FakeDesktop desktop;
        DisplayMode mode;
        CharSetImage image;
        image.name = "Vorlage_ZG1";
        // Calling an empty std::function would throw, and the first case has none.
        if (c.prepare) c.prepare(dir, desktop);
        // Counted after prepare, which may itself have put a file or folder there.
        const auto before = entries(dir.path());
        desktop.fileNames.push_back(dir.file(c.typed));
        if (c.asks) desktop.answers.push_back(Answer::Yes);

        takePhoto(mode, image, dir.path().string(), desktop);

        EXPECT_EQ(desktop.status[0], "Fehler");
        ASSERT_FALSE(desktop.messages.empty());
        // The failure is the last message, behind the question if there was one. Unlike the
        // question it has no owner window.
        EXPECT_EQ(desktop.messages.back(), (MessageRequest{"Fehler", "Kann Datei nicht öffnen!",
                                                           Buttons::Ok, Answer::Ok, Owner::None}));
        EXPECT_EQ(desktop.messages.size(), c.asks ? 2u : 1u);
        EXPECT_FALSE(anySuccessBox(desktop));
        EXPECT_EQ(entries(dir.path()), before) << "nothing half-written left behind";
        // Holds only where prepare put an old file there; the folder of that name and the cases
        // with other paths are passed over.
        if (fs::is_regular_file(dir.file("foto.bmp"))) {
            EXPECT_EQ(readBytes(dir.file("foto.bmp")), kOldFile);
        }
        expectFrameBack(mode, desktop);
    }
}

}  // namespace
}  // namespace orb7
