// Cases that need POSIX: a file size limit on the writing process stands in for a full disk,
// and proposals in POSIX path syntax. The Windows proposals (drive letters, backslashes) and
// a full disk there are checked by tests/win32/safe_file_win32_check.cpp.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "photo/photo.h"
#include "photo/photo_fixture.h"
#include "support/temp_dir.h"

namespace orb7 {
namespace {

using test::anySuccessBox;
using test::entries;
using test::FakeDesktop;
using test::kOldFile;
using test::overview;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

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
