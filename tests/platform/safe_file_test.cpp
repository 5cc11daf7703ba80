#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// A save that was killed leaves its temporary file behind; any number of those, of whatever
// name, must not stop the next save, and they are not ours to remove.
TEST(SafeFile, LeftoverTemporaryFilesDoNotBlockASave) {
    for (bool existing : {false, true}) {
        TempDir dir;
        for (int i = 1; i <= 100; ++i)
            writeBytes(dir.file(".orb7-" + std::to_string(i) + ".tmp"), {1});
        const auto path = dir.file("set.bin");
        if (existing) writeBytes(path, kOld);
        EXPECT_TRUE(replaceFile(path, kNew)) << (existing ? "replacing" : "new");
        EXPECT_EQ(readBytes(path), kNew);
        EXPECT_EQ(entries(dir.path()), 101u);
        EXPECT_EQ(readBytes(dir.file(".orb7-100.tmp")), std::vector<std::uint8_t>{1});
    }
}

TEST(SafeFile, RepeatedSavesLeaveOnlyTheFile) {
    TempDir dir;
    const auto path = dir.file("set.bin");
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(replaceFile(path, i % 2 ? kOld : kNew)) << i;
    EXPECT_EQ(entries(dir.path()), 1u);
}

}  // namespace
}  // namespace orb7
