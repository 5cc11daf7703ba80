#include "platform/utf8_path.h"

#include <gtest/gtest.h>

#include <string>

#include "charset/image_file.h"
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
    CharSetImage image;
    EXPECT_EQ(readImageFile(image, latin1).result, ReadResult::Done);
    EXPECT_EQ(image.buffer[1023], 0x42);
}

}  // namespace
}  // namespace orb7
