/*
 * Checks the 24-bit BMP that encodeBmp makes from a Raster, and the size that bmpFileSize predicts
 * for it. The header is read back field by field with readLe, and the pixels are compared byte for
 * byte on a picture small enough to write out. The size table covers row padding and the
 * dimensions for which there is no file.
 */
#include "photo/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace orb7 {
namespace {

// Starts at the highest byte and shifts it up, so 36h 00h 00h 00h gives 54. An offset past the end
// makes at() throw, which fails the test instead of reading foreign memory.
std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(offset + static_cast<std::size_t>(i));
    return value;
}

TEST(BmpFileTest, HeaderFieldByField) {
    struct Size {
        int width;
        int height;
        std::uint32_t fileSize;
    };
    // 390 pixels take 1170 bytes, padded to 1172 a row; 3 pixels take 9, padded to 12. Both
    // pictures need padding, so a size without it would fail.
    for (const Size s : {Size{390, 315, 54 + 1172 * 315}, Size{3, 2, 54 + 12 * 2}}) {
        const auto bytes = encodeBmp(Raster(s.width, s.height));
        ASSERT_EQ(bytes.size(), s.fileSize);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        struct Field {
            std::size_t offset;
            int size;
            std::uint32_t value;
            const char* name;
        };
        // The height is positive, which in a BMP means that the bottom row comes first. An image
        // size of 0 is allowed for uncompressed pixels.
        const Field fields[] = {
            {2, 4, s.fileSize, "file size"},
            {6, 2, 0, "reserved"},
            {8, 2, 0, "reserved"},
            {10, 4, 54, "offset of the pixels"},
            {14, 4, 40, "header size"},
            {18, 4, static_cast<std::uint32_t>(s.width), "width"},
            {22, 4, static_cast<std::uint32_t>(s.height), "height"},
            {26, 2, 1, "planes"},
            {28, 2, 24, "bits per pixel"},
            {30, 4, 0, "compression"},
            {34, 4, 0, "image size"},
            {38, 4, 3500, "horizontal resolution"},
            {42, 4, 3500, "vertical resolution"},
            {46, 4, 0, "colours used"},
            {50, 4, 0, "important colours"},
        };
        for (const auto& f : fields)
            EXPECT_EQ(readLe(bytes, f.offset, f.size), f.value) << f.name << " of " << s.width;
    }
}

TEST(BmpFileTest, RowsBottomFirstInBlueGreenRedWithPadding) {
    // All 18 channel values differ, so any swapped colour, pixel or row shows.
    Raster raster(3, 2);
    raster.setPixel(0, 0, {1, 2, 3});
    raster.setPixel(1, 0, {4, 5, 6});
    raster.setPixel(2, 0, {7, 8, 9});
    raster.setPixel(0, 1, {10, 11, 12});
    raster.setPixel(1, 1, {13, 14, 15});
    raster.setPixel(2, 1, {16, 17, 18});
    const auto bytes = encodeBmp(raster);
    ASSERT_EQ(bytes.size(), 78u);
    const std::vector<std::uint8_t> pixels(bytes.begin() + 54, bytes.end());
    const std::vector<std::uint8_t> expected = {
        12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,  // bottom row (y = 1)
        3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0,  // top row (y = 0)
    };
    EXPECT_EQ(pixels, expected);
}

TEST(BmpFileTest, FileSizeRoundsEveryRowUpToFourBytes) {
    struct Case {
        int width;
        int height;
        std::optional<std::uint32_t> size;
    };
    // Widths 1, 2 and 5 need 1, 2 and 1 bytes of padding, while width 4 gives 12 bytes and needs
    // none. For 65536 x 65536 the pixel bytes are a multiple of 2^32, so 32-bit arithmetic would
    // wrap to a believable 54.
    const Case cases[] = {
        {1, 1, 54 + 4},
        {2, 1, 54 + 8},
        {4, 1, 54 + 12},
        {5, 3, 54 + 16 * 3},
        {390, 315, 54 + 1172 * 315},
        {0, 315, std::nullopt},
        {390, 0, std::nullopt},
        {-3, 2, std::nullopt},
        // 12 GiB of pixels do not fit the 32-bit size field.
        {65536, 65536, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bmpFileSize(c.width, c.height), c.size) << c.width << " x " << c.height;
}

// An empty vector stands for no file, in line with the missing size for a zero width or height.
TEST(BmpFileTest, NoFileForAnEmptyRaster) { EXPECT_TRUE(encodeBmp(Raster(0, 0)).empty()); }

}  // namespace
}  // namespace orb7
