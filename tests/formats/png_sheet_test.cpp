/*
 * Checks the sheet, a picture of 128 glyphs in 16 columns and 8 lines, in both directions. Written
 * sheets are decoded by libpng and compared pixel by pixel with the set; sheets for reading are
 * drawn here in RGB or come from the writer. Further tests cover sizes and files that are refused,
 * the 256 bytes after the rows of an extended set, and fonts the writer does not accept.
 */
#include "formats/png_sheet.h"

#include <gtest/gtest.h>
#include <png.h>

#include "formats/png_fixtures.h"
#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

// A decoded image, one byte a pixel, row after row. Width and height stay 0 when decoding fails,
// which the size checks of the caller catch before at() is used.
struct Gray {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t at(std::uint32_t x, std::uint32_t y) const { return pixels[y * width + x]; }
};

// libpng's own simplified reader, independent of the sheet code.
Gray decodeGray(const std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Gray gray;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return gray;
    // Set before the size is asked for, since PNG_IMAGE_SIZE depends on the format. libpng then
    // turns the 1-bit pixels into 0 and 255.
    image.format = PNG_FORMAT_GRAY;
    gray.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, gray.pixels.data(), 0, nullptr)) return {};
    gray.width = image.width;
    gray.height = image.height;
    return gray;
}

TEST(PngSheet, OneBitSheetOfSixteenByEightCells) {
    struct Case {
        std::size_t setSize;
        int scale;
        // 16 cells of 8 dots make 128 pixels across, 8 lines of 8 or 14 rows make 64 or 112 down,
        // both times the scale: 2048 bytes at scale 2 give 256 by 224.
        std::uint32_t width, height;
    } cases[] = {{1024, 1, 128, 64}, {2048, 1, 128, 112}, {1024, 3, 384, 192}, {2048, 2, 256, 224}};
    for (const auto& c : cases) {
        const auto set = test::patternSet(c.setSize);
        const auto png = writePngSheet(fontFromSet(set), c.scale);
        ASSERT_TRUE(png.ok()) << describe(png.error);
        ASSERT_GT(png.value.size(), 26u);
        // Behind the signature (8 bytes), IHDR's length and type (8) and width and height (8)
        // comes the bit depth, then the colour type.
        EXPECT_EQ(png.value[24], 1) << "bit depth";
        EXPECT_EQ(png.value[25], 0) << "grey";
        const Gray gray = decodeGray(png.value);
        ASSERT_EQ(gray.width, c.width);
        ASSERT_EQ(gray.height, c.height);
        const int rows = c.setSize == 2048 ? 14 : 8;
        const auto s = static_cast<std::uint32_t>(c.scale);
        for (int code = 0; code < 128; ++code)
            for (int row = 0; row < rows; ++row)
                for (int bit = 0; bit < 8; ++bit) {
                    // The highest bit of a row is its leftmost dot.
                    const bool lit = set[rowOffset(code, row)] & (0x80 >> bit);
                    const auto x = static_cast<std::uint32_t>((code % 16) * 8 + bit) * s;
                    const auto y = static_cast<std::uint32_t>((code / 16) * rows + row) * s;
                    // Every pixel of the dot's square: white when lit, black when not.
                    for (std::uint32_t d = 0; d < s * s; ++d)
                        ASSERT_EQ(gray.at(x + d % s, y + d / s), lit ? 255 : 0)
                            << "code " << code << " row " << row << " bit " << bit;
                }
    }
}

TEST(PngSheet, ReadsAColourSheetByTheMiddleOfEachDot) {
    // Scale 3 in RGB, drawn by another program: lit dots light grey with a dark border that
    // a reader looking at corners would take for dark.
    const auto set = test::patternSet(1024, 4);
    const std::uint32_t width = 384, height = 192;
    // The whole image starts out dark; below, a lit dot changes a single pixel.
    std::vector<std::uint8_t> rgb(width * height * 3, 20);
    for (int code = 0; code < 128; ++code)
        for (int row = 0; row < 8; ++row)
            for (int bit = 0; bit < 8; ++bit) {
                if (!(set[rowOffset(code, row)] & (0x80 >> bit))) continue;
                // The + 1 goes to the middle of the 3 by 3 square. The eight pixels around it stay
                // at 20, so a reader that averages the square would also get it wrong.
                const auto x = static_cast<std::uint32_t>((code % 16) * 8 + bit) * 3 + 1;
                const auto y = static_cast<std::uint32_t>((code / 16) * 8 + row) * 3 + 1;
                for (int c = 0; c < 3; ++c)
                    rgb[(y * width + x) * 3 + static_cast<std::uint32_t>(c)] = 200;
            }
    const auto font = readPngSheet(test::rgbPng(width, height, rgb));
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.width, 8);
    EXPECT_EQ(font.value.height, 8);
    // Checked with ASSERT, as the loop goes on to index the bits of 128 glyphs.
    ASSERT_EQ(font.value.glyphCount, 128);
    for (int code = 0; code < 128; ++code) {
        // Glyphs come back named for their code itself, not for a character.
        EXPECT_EQ(font.value.glyphFor(kDirectGlyphs + static_cast<char32_t>(code)), code);
        for (int row = 0; row < 8; ++row)
            ASSERT_EQ(font.value.bits[font.value.rowIndex(code, row)], set[rowOffset(code, row)]);
    }
}

TEST(PngSheet, RefusesOtherSizesAndBrokenFiles) {
    // The width must be a multiple of 128, which gives the scale; the height must then divide into
    // 8 lines of whole dots. 60 / 8 is no whole number, and 256 by 72 means scale 2 but cells 9
    // pixels high.
    struct Case {
        std::uint32_t width, height;
    } sizes[] = {{127, 64}, {200, 64}, {128, 60}, {256, 72}, {64, 64}};
    for (const auto& c : sizes) {
        const auto font = readPngSheet(
            test::rgbPng(c.width, c.height, std::vector<std::uint8_t>(c.width * c.height * 3)));
        EXPECT_EQ(font.error.problem, Problem::PngSize) << c.width << "x" << c.height;
        // The error carries the image's own width and height.
        EXPECT_EQ(font.error.a, c.width);
        EXPECT_EQ(font.error.b, c.height);
    }
    // 256 × 64 is a sheet of scale 2 with cells of 4 rows: read, and left to the importer.
    const auto low = readPngSheet(test::rgbPng(256, 64, std::vector<std::uint8_t>(256 * 64 * 3)));
    ASSERT_TRUE(low.ok());
    EXPECT_EQ(low.value.height, 4);

    auto png = writePngSheet(fontFromSet(test::patternSet(1024)), 1).value;
    // Cut in the middle, so the chunks can't be read through to IEND.
    png.resize(png.size() / 2);
    EXPECT_EQ(readPngSheet(png).error.problem, Problem::Png);
    EXPECT_EQ(readPngSheet(test::textBytes("GIF89a")).error.problem, Problem::Png);
    // A chunk claiming half a gigabyte in a file of a few hundred bytes.
    auto lying = writePngSheet(fontFromSet(test::patternSet(1024)), 1).value;
    const std::vector<std::uint8_t> chunk = {0x20, 0x00, 0x02, 0x12, 't', 'E', 'X', 't', 'a'};
    lying.insert(lying.begin() + 33, chunk.begin(), chunk.end());  // after IHDR
    const auto refused = readPngSheet(lying);
    EXPECT_EQ(refused.error.problem, Problem::Png);
    EXPECT_EQ(refused.error.detail, "Datei endet vorzeitig");
}

TEST(PngSheet, CarriesTheBytesAfterTheRows) {
    const auto extended = fontFromSet(test::patternSet(2048, 9));
    // An extended set has 2048 - 128 * 14 = 256 bytes that belong to no row.
    ASSERT_EQ(extended.extra.size(), 256u);
    // Scale 2 makes the reader find the scale as well as the bytes.
    const auto back = readPngSheet(writePngSheet(extended, 2).value);
    ASSERT_TRUE(back.ok()) << describe(back.error);
    EXPECT_EQ(back.value.extra, extended.extra);
    EXPECT_EQ(back.value.bits, extended.bits);
    const auto normal = readPngSheet(writePngSheet(fontFromSet(test::patternSet(1024)), 1).value);
    ASSERT_TRUE(normal.ok());
    // A normal set has no bytes after its rows, so its sheet must not bring any back.
    EXPECT_TRUE(normal.value.extra.empty());
}

TEST(PngSheet, NeedsAFontOfCodesNarrowEnough) {
    BitmapFont wide;
    // One pixel more than a cell holds; the count of 128 is right, so the width alone causes the
    // refusal.
    wide.width = 9;
    wide.height = 8;
    wide.allocate(128);
    EXPECT_EQ(writePngSheet(wide, 1).error.problem, Problem::SheetNeedsFont);
    BitmapFont few;
    few.width = 8;
    few.height = 8;
    // The width fits here, but 100 glyphs do not fill the 128 codes.
    few.allocate(100);
    EXPECT_EQ(writePngSheet(few, 1).error.problem, Problem::SheetNeedsFont);
}

}  // namespace
}  // namespace orb7
