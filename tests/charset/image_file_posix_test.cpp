// Byte names, which only POSIX systems have: a Windows name is UTF-16 and so never a byte
// string that is no UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/image_file.h"
#include "support/temp_dir.h"

namespace orb7 {
namespace {

// A name that is no UTF-8 (Latin-1 from an old disk) still reaches the system unchanged.
TEST(ReadImageFileTest, ReadsANameThatIsNoUtf8) {
    test::TempDir dir;
    const std::string latin1 = dir.file("S\xE4tze.bin");
    test::writeBytes(latin1, std::vector<std::uint8_t>(1024, 0x42));
    CharSetImage image;
    EXPECT_EQ(readImageFile(image, latin1).result, ReadResult::Done);
    EXPECT_EQ(image.buffer[1023], 0x42);
}

}  // namespace
}  // namespace orb7
