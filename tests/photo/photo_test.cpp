#include "photo/photo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "photo/bmp_file.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

const std::vector<std::uint8_t> kOldFile = {1, 2, 3};

// A picture whose corners tell top from bottom and left from right.
Raster overview() {
    Raster r(390, 315, {0, 0, 128});
    r.setPixel(0, 0, {255, 0, 0});
    r.setPixel(389, 0, {0, 255, 0});
    r.setPixel(0, 314, {1, 2, 3});
    return r;
}

std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) found.insert(e.path().filename().string());
    return found;
}

bool anySuccessBox(const FakeDesktop& desktop) {
    for (const auto& m : desktop.messages)
        if (m.caption == "Zeichensatz wurde als BMP gespeichert:") return true;
    return false;
}

// Whatever happened, the frame must come back.
void expectFrameBack(const DisplayMode& mode, const FakeDesktop& desktop) {
    EXPECT_FALSE(mode.photo);
    ASSERT_FALSE(desktop.invalidated.empty());
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);
}

class PhotoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        image.name = "Vorlage_ZG1";
        desktop.onCapture = [](const Rect&) { return std::optional<Raster>(overview()); };
    }
    void run() { takePhoto(mode, image, dir.path().string(), desktop); }

    TempDir dir;
    CharSetImage image;
    DisplayMode mode;
    FakeDesktop desktop;
};

TEST_F(PhotoTest, SavesTheOverviewWithoutTheFrame) {
    const auto path = dir.file("Foto ä.bmp");
    desktop.fileNames.push_back(path);
    std::optional<bool> photoAtRepaint, photoAtCapture;
    std::size_t invalidatedAtRepaint = 0;
    Rect captured;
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
    EXPECT_EQ(desktop.invalidated, (std::vector<Rect>{kWholeWindow, kWholeWindow}));
    expectFrameBack(mode, desktop);
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(PhotoNameTest, ExtensionAndOverwriteQuestion) {
    struct Case {
        const char* typed;
        const char* existing;  // a file there before, or nullptr
        std::optional<Answer> answer;
        const char* written;  // where the picture lands, or nullptr
    };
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
        if (c.answer) desktop.answers.push_back(*c.answer);

        takePhoto(mode, image, dir.path().string(), desktop);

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
            EXPECT_EQ(desktop.messages.size(), next);
            EXPECT_EQ(desktop.repaints, 0);
            EXPECT_EQ(std::count(desktop.log.begin(), desktop.log.end(), "capture"), 0);
        }
        if (c.existing && (!c.written || std::string(c.existing) != c.written)) {
            EXPECT_EQ(readBytes(dir.file(c.existing)), kOldFile);
        }
        std::set<std::string> expected;
        if (c.existing) expected.insert(c.existing);
        if (c.written) expected.insert(c.written);
        EXPECT_EQ(names(dir.path()), expected);
        expectFrameBack(mode, desktop);
    }
}

TEST_F(PhotoTest, CancelWritesNothingAndBringsTheFrameBack) {
    desktop.fileNames.push_back(std::nullopt);
    run();
    EXPECT_EQ(entries(dir.path()), 0u);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.repaints, 0);
    EXPECT_EQ(desktop.invalidated, (std::vector<Rect>{kWholeWindow}));
    expectFrameBack(mode, desktop);
}

TEST(PhotoFailureTest, ReportedAsAFileThatCannotBeCreated) {
    struct Case {
        const char* what;
        std::string typed;  // relative to the test folder
        std::function<void(const TempDir&, FakeDesktop&)> prepare;
        bool asks;
    };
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
        if (c.prepare) c.prepare(dir, desktop);
        const auto before = entries(dir.path());
        desktop.fileNames.push_back(dir.file(c.typed));
        if (c.asks) desktop.answers.push_back(Answer::Yes);

        takePhoto(mode, image, dir.path().string(), desktop);

        EXPECT_EQ(desktop.status[0], "Fehler");
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages.back(), (MessageRequest{"Fehler", "Kann Datei nicht öffnen!",
                                                           Buttons::Ok, Answer::Ok, Owner::None}));
        EXPECT_EQ(desktop.messages.size(), c.asks ? 2u : 1u);
        EXPECT_FALSE(anySuccessBox(desktop));
        EXPECT_EQ(entries(dir.path()), before) << "nothing half-written left behind";
        if (fs::is_regular_file(dir.file("foto.bmp"))) {
            EXPECT_EQ(readBytes(dir.file("foto.bmp")), kOldFile);
        }
        expectFrameBack(mode, desktop);
    }
}

// Runs in the death-test child: every write past `bytes` fails, as on a full disk.
[[noreturn]] void photoUnderFileSizeLimit(const std::string& folder, const std::string& path,
                                          rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    FakeDesktop desktop;
    desktop.onCapture = [](const Rect&) { return std::optional<Raster>(overview()); };
    desktop.fileNames.push_back(path);
    desktop.answers.push_back(Answer::Yes);
    DisplayMode mode;
    CharSetImage image;
    image.name = "Vorlage_ZG1";
    takePhoto(mode, image, folder, desktop);
    const bool reported = desktop.status[0] == "Fehler" && !desktop.messages.empty() &&
                          desktop.messages.back().text == "Kann Datei nicht öffnen!" &&
                          !anySuccessBox(desktop);
    std::_Exit(reported ? 3 : 1);
}

TEST(PhotoFailureTest, FailingWriteKeepsTheOldPicture) {
    // Early in the pixels, and only the last byte, which fails when the file is flushed.
    for (const rlim_t bytes : {rlim_t{1000}, rlim_t{54 + 1172 * 315 - 1}}) {
        SCOPED_TRACE(bytes);
        TempDir dir;
        const auto path = dir.file("foto.bmp");
        writeBytes(path, kOldFile);
        EXPECT_EXIT(photoUnderFileSizeLimit(dir.path().string(), path, bytes),
                    ::testing::ExitedWithCode(3), "");
        EXPECT_EQ(readBytes(path), kOldFile);
        EXPECT_EQ(entries(dir.path()), 1u);
    }
}

TEST(PhotoNameTest, Proposal) {
    struct Case {
        const char* start;
        std::string setName;
        std::string proposal;
    };
    const std::string longName(300, 'x');
    const Case cases[] = {
        {"/home/u", "Vorlage_ZG1", "/home/u/Vorlage_ZG1.bmp"},
        {"/home/u", "/home/u/roms/User_ZG.bin", "/home/u/User_ZG.bmp"},
        {"/home/u/", "Vorlage_ZG2", "/home/u/Vorlage_ZG2.bmp"},
        {"/", "Vorlage_ZG1", "/Vorlage_ZG1.bmp"},
        {"/home/Jürgen Müller", "/mnt/Zeichensätze/Mein Satz.bin",
         "/home/Jürgen Müller/Mein Satz.bmp"},
        {"/home/u", "/roms/ohne Endung", "/home/u/ohne Endung.bmp"},
        {"/home/u", "/roms/zwei.punkte.bin", "/home/u/zwei.punkte.bmp"},
        {"/home/u", "roms/relativ.bin", "/home/u/relativ.bmp"},
        {"/home/u", "/roms/" + longName + ".bin", "/home/u/" + longName + ".bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposePhotoName(c.start, c.setName), c.proposal) << c.setName;
}

}  // namespace
}  // namespace orb7
