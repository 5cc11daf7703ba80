#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/safe_file.h"
#include "platform/utf8_path.h"
#include "support/temp_dir.h"

namespace orb7 {
namespace {

// Here a name is bytes: one in Latin-1 from an old disk is no UTF-8 and must still reach the
// system unchanged, or such a set could be neither read nor written.
TEST(Utf8Path, KeepsTheBytesOfAnyName) {
    const std::string names[] = {"Zeichensätze/Mein ZG.bin", "S\xE4tze.bin", "\xFF\xFE", ""};
    for (const auto& name : names) {
        EXPECT_EQ(pathFromUtf8(name).native(), name);
        EXPECT_EQ(utf8FromPath(pathFromUtf8(name)), name);
    }

    test::TempDir dir;
    const std::string latin1 = dir.file("S\xE4tze.bin");
    test::writeBytes(latin1, std::vector<std::uint8_t>(1024, 0x42));
    std::FILE* file = openForReading(pathFromUtf8(latin1));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 0x42);
    std::fclose(file);
}

}  // namespace
}  // namespace orb7
