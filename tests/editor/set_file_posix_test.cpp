// Cases that need POSIX: permission bits, symbolic links, owners and a file size limit on
// the writing process. The Windows counterparts (read-only attribute, hard links, attributes
// kept, a full disk) are checked by tests/win32/safe_file_win32_check.cpp.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "charset/image_file.h"
#include "editor/set_file.h"
#include "editor/set_file_fixture.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::pattern;
using test::readBytes;
using test::SetFileTest;
using test::TempDir;
using test::writeBytes;

TEST_F(SetFileTest, ReplacingKeepsPermissionsAndLeavesNoTemporaryFile) {
    const auto path = dir.file("keep.bin");
    writeBytes(path, pattern(1024));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(writeImageFile(image, desktop, path, false), WriteResult::Written);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(SetFileTest, WritingThroughALinkReplacesTheLinkedFile) {
    const auto real = dir.file("real.bin");
    const auto link = dir.file("link.bin");
    writeBytes(real, pattern(1024));
    fs::create_symlink(real, link);
    ASSERT_EQ(writeImageFile(image, desktop, link, false), WriteResult::Written);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(real).size(), 2048u);
}

// Runs in the death-test child: every write past 100 bytes fails, as on a full disk.
[[noreturn]] void writeUnderFileSizeLimit(CharSetImage& image, const std::string& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    FakeDesktop fake;
    const auto result = writeImageFile(image, fake, path, false);
    std::_Exit(static_cast<int>(result) + (image.name == path ? 10 : 0));
}

// Runs in the death-test child, as an ordinary user even when the tests run as root;
// with `fullDisk` every write past 100 bytes fails.
[[noreturn]] void writeAsUser(CharSetImage& image, const std::string& path, bool fullDisk = false) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
    if (fullDisk) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FakeDesktop fake;
    std::_Exit(static_cast<int>(writeImageFile(image, fake, path, false)));
}

// The rename would only need the folder to be writable; a protected file must stay.
TEST_F(SetFileTest, AWriteProtectedFileIsNotReplaced) {
    fs::permissions(dir.path(), fs::perms::all);
    const auto path = dir.file("protected.bin");
    writeBytes(path, pattern(1024));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(writeAsUser(image, path), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(readBytes(path), pattern(1024));
}

// No copy can be made beside a file in a folder the user may not write, yet the file itself
// may be writable; its protection is still what decides.
TEST_F(SetFileTest, AFileInALockedFolderIsWrittenOnlyIfTheFileAllowsIt) {
    struct Case {
        fs::perms filePerms;
        int exitCode;
        bool replaced;
    };
    const Case cases[] = {
        {fs::perms(0666), 0, true},
        {fs::perms(0444), 3, false},
    };
    for (const auto& c : cases) {
        TempDir folder;
        fs::permissions(folder.path(), fs::perms(0555));
        const auto path = folder.file("shared.bin");
        writeBytes(path, pattern(1024));
        fs::permissions(path, c.filePerms);
        EXPECT_EXIT(writeAsUser(image, path), ::testing::ExitedWithCode(c.exitCode), "");
        const std::vector<std::uint8_t> expected(image.buffer.begin(),
                                                 image.buffer.begin() + image.size);
        EXPECT_EQ(readBytes(path), c.replaced ? expected : pattern(1024));
        EXPECT_EQ(fs::status(path).permissions(), c.filePerms);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
                  1);
        fs::permissions(folder.path(), fs::perms::owner_all);  // so that it can be removed
    }
}

// Replacing the file by a new one would keep the old contents under its other names and
// give a set someone else owns to whoever saved it: such files keep their identity.
TEST_F(SetFileTest, AFileKeepsItsOtherNamesAndItsOwner) {
    const std::vector<std::uint8_t> expected(image.buffer.begin(),
                                             image.buffer.begin() + image.size);
    fs::permissions(dir.path(), fs::perms::all);

    const auto linked = dir.file("linked.bin"), otherName = dir.file("other name.bin");
    writeBytes(linked, pattern(1024));
    fs::create_hard_link(linked, otherName);
    ASSERT_EQ(writeImageFile(image, desktop, linked, false), WriteResult::Written);
    EXPECT_EQ(readBytes(otherName), expected);
    EXPECT_EQ(fs::hard_link_count(linked), 2u);

    if (geteuid() != 0) GTEST_SKIP() << "the owner cases need root";
    struct stat st {};
    // Root takes over the owner; an ordinary user who may write the file but not own it
    // writes it in place.
    const auto root = dir.file("user's.bin");
    writeBytes(root, pattern(1024));
    ASSERT_EQ(chown(root.c_str(), 65534, 65534), 0);
    ASSERT_EQ(writeImageFile(image, desktop, root, false), WriteResult::Written);
    ASSERT_EQ(stat(root.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(readBytes(root), expected);

    const auto rootsFile = dir.file("root's.bin");
    writeBytes(rootsFile, pattern(1024));
    fs::permissions(rootsFile, fs::perms(0666));
    EXPECT_EXIT(writeAsUser(image, rootsFile), ::testing::ExitedWithCode(0), "");
    ASSERT_EQ(stat(rootsFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(readBytes(rootsFile), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

// Overwritten in place, a file is cut to its new length only after the whole write: a full
// disk leaves it its old length and the bytes not yet reached, and the failure is reported.
TEST_F(SetFileTest, AFailingWriteInALockedFolderReturnsThree) {
    const auto path = dir.file("shared.bin");
    writeBytes(path, pattern(1024));
    fs::permissions(path, fs::perms(0666));
    fs::permissions(dir.path(), fs::perms(0555));
    EXPECT_EXIT(writeAsUser(image, path, true), ::testing::ExitedWithCode(3), "");
    fs::permissions(dir.path(), fs::perms::owner_all);
    const auto bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 1024u);
    const auto old = pattern(1024);
    EXPECT_TRUE(std::equal(bytes.begin() + 100, bytes.end(), old.begin() + 100));
}

// A file system that fills up during the write: the old file must survive and the caller
// must hear of the failure.
TEST_F(SetFileTest, FailingWriteKeepsTheOldFileAndReturnsThree) {
    const auto path = dir.file("full.bin");
    writeBytes(path, pattern(1024));
    EXPECT_EXIT(writeUnderFileSizeLimit(image, path), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(readBytes(path), pattern(1024));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace orb7
