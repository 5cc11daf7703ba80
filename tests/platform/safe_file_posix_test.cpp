// Cases that need POSIX: paths as long as PATH_MAX, symbolic links, the umask and a file
// size limit on the writing process. The Windows counterparts are checked by
// tests/win32/safe_file_win32_check.cpp.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/safe_file.h"
#include "platform/safe_file_fixture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

using test::entries;
using test::kNew;
using test::kOld;

// Folders deep enough that the path to a file in them has exactly `length` bytes; the file's
// own name is short, so a temporary name beside it would make the path longer.
fs::path pathOfLength(const fs::path& root, std::size_t length) {
    const std::string name = "Z.bin";
    fs::path folder = root;
    std::size_t rest = length - root.native().size();  // for the folders, slashes and name
    while (rest - 2 - name.size() > 255) {
        folder /= std::string(200, 'd');
        rest -= 201;
    }
    folder /= std::string(rest - 2 - name.size(), 'e');
    fs::create_directories(folder);
    return folder / name;
}

// The longest paths the system takes are read fine, so they must be written as well: the
// temporary name beside the file would not fit in a path.
TEST(SafeFile, TheLongestPathsCanBeWritten) {
    for (std::size_t length = PATH_MAX - 6; length < PATH_MAX; ++length) {
        for (bool existing : {false, true}) {
            TempDir dir;
            const fs::path path = pathOfLength(dir.path(), length);
            ASSERT_EQ(path.native().size(), length);
            if (existing) writeBytes(path, kOld);
            EXPECT_TRUE(replaceFile(path, kNew)) << length << (existing ? " replacing" : " new");
            EXPECT_EQ(readBytes(path), kNew) << length;
            EXPECT_EQ(entries(path.parent_path()), 1u) << length;
        }
    }
}

struct LinkCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link in the folder, its target
    std::string written;                                     // where the bytes end up
};

// Links are followed to the file they name, also where that file does not exist yet; a
// relative target counts from the link's own folder, not from the current one.
TEST(SafeFile, ALinkIsFollowedToItsTargetEvenWhereThatIsMissing) {
    const LinkCase cases[] = {
        {"to an existing file", {{"link.bin", "real.bin"}}, "real.bin"},
        {"to a missing file", {{"link.bin", "real.bin"}}, "real.bin"},
        {"into a subfolder", {{"link.bin", "sets/real.bin"}}, "sets/real.bin"},
        {"from a subfolder upwards", {{"links/link.bin", "../real.bin"}}, "real.bin"},
        {"a chain",
         {{"link.bin", "links/second.bin"}, {"links/second.bin", "../sets/real.bin"}},
         "sets/real.bin"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "sets");
        fs::create_directory(dir.path() / "links");
        for (const auto& [link, target] : c.links) fs::create_symlink(target, dir.path() / link);
        const bool existing = std::string(c.what) == "to an existing file";
        if (existing) writeBytes(dir.file(c.written), kOld);

        EXPECT_TRUE(replaceFile(dir.path() / c.links.front().first, kNew)) << c.what;
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << c.what << ": " << link;
        EXPECT_EQ(readBytes(dir.file(c.written)), kNew) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / c.written))) << c.what;
        EXPECT_EQ(
            entries(dir.path() / "sets") + entries(dir.path() / "links") + entries(dir.path()),
            c.links.size() + 3)
            << c.what << ": one file more than the links and the two folders";
    }
}

TEST(SafeFile, ALinkToNoPossibleFileWritesNothing) {
    const LinkCase cases[] = {
        {"into a missing folder", {{"link.bin", "nowhere/real.bin"}}, ""},
        {"in a loop", {{"link.bin", "other.bin"}, {"other.bin", "link.bin"}}, ""},
        {"to itself", {{"link.bin", "link.bin"}}, ""},
        {"to a folder", {{"link.bin", "sets"}}, ""},
        {"to a folder's name with a slash", {{"link.bin", "new/"}}, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "sets");
        for (const auto& [link, target] : c.links) fs::create_symlink(target, dir.path() / link);
        EXPECT_FALSE(replaceFile(dir.path() / "link.bin", kNew)) << c.what;
        EXPECT_EQ(entries(dir.path()), c.links.size() + 1) << c.what;
        EXPECT_EQ(entries(dir.path() / "sets"), 0u) << c.what;
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << c.what;
    }
}

TEST(SafeFile, ANewFileGetsTheUsualPermissions) {
    TempDir dir;
    const mode_t old = umask(022);
    const auto path = dir.file("new.bin");
    EXPECT_TRUE(replaceFile(path, kNew));
    umask(old);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
}

// Runs in the death-test child: every write past 100 bytes fails, as on a full disk.
[[noreturn]] void replaceOnFullDisk(const fs::path& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(replaceFile(path, kNew) ? 0 : 3);
}

// A failed save leaves the folder as it found it: the old file, or none, and no temporary.
TEST(SafeFile, AFailedWriteLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        bool existing;
        bool throughLink;
    };
    const Case cases[] = {
        {"a new file", false, false},
        {"an existing file", true, false},
        {"a new file through a link", false, true},
        {"an existing file through a link", true, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "sets");
        const fs::path real = dir.path() / "sets" / "real.bin";
        const fs::path link = dir.path() / "link.bin";
        if (c.existing) writeBytes(real, kOld);
        if (c.throughLink) fs::create_symlink("sets/real.bin", link);
        EXPECT_EXIT(replaceOnFullDisk(c.throughLink ? link : real), ::testing::ExitedWithCode(3),
                    "")
            << c.what;
        EXPECT_EQ(entries(dir.path() / "sets"), c.existing ? 1u : 0u) << c.what;
        EXPECT_EQ(entries(dir.path()), c.throughLink ? 2u : 1u) << c.what;
        if (c.existing) {
            EXPECT_EQ(readBytes(real), kOld) << c.what;
        }
    }
}

}  // namespace
}  // namespace orb7
