#include "formats/png_sheet.h"

#include <gtest/gtest.h>

#include "formats/hex_text.h"
#include "formats/png_fixtures.h"
#include "formats/png_reading.h"
#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

TEST(PngSheet, OneBitSheetOfSixteenByEightCells) {
    struct Case {
        std::size_t setSize;
        int scale;
        std::uint32_t width, height;
    } cases[] = {{1024, 1, 128, 64}, {2048, 1, 128, 112}, {1024, 3, 384, 192}, {2048, 2, 256, 224}};
    for (const auto& c : cases) {
        const auto set = test::patternSet(c.setSize);
        const auto png = writePngSheet(fontFromSet(set), c.scale);
        ASSERT_TRUE(png.ok()) << describe(png.error);
        const test::ReadPng gray = test::readGreyPng(png.value);
        ASSERT_TRUE(gray.ok) << "depth " << gray.depth << " colour " << gray.colour;
        EXPECT_EQ(gray.depth, 1);
        ASSERT_EQ(gray.width, c.width);
        ASSERT_EQ(gray.height, c.height);
        const int rows = c.setSize == 2048 ? 14 : 8;
        const auto s = static_cast<std::uint32_t>(c.scale);
        for (int code = 0; code < 128; ++code)
            for (int row = 0; row < rows; ++row)
                for (int bit = 0; bit < 8; ++bit) {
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

// A sheet as other programs save it: scale 3, lit dots bright with a dark border that a
// reader looking at corners would take for dark, in every kind of PNG pixel.
TEST(PngSheet, ReadsEveryPixelFormatByTheMiddleOfEachDot) {
    using test::PngColour;
    struct Case {
        test::PngLayout layout;
        std::uint32_t bright, dark;  // a channel's value; for a palette the index
    } cases[] = {
        {{PngColour::Grey, 1}, 1, 0},          {{PngColour::Grey, 2}, 3, 0},
        {{PngColour::Grey, 4}, 12, 2},         {{PngColour::Grey, 8}, 200, 20},
        {{PngColour::Grey, 16}, 51400, 5140},  {{PngColour::Rgb, 8}, 200, 20},
        {{PngColour::Rgb, 16}, 51400, 5140},   {{PngColour::Palette, 1}, 1, 0},
        {{PngColour::Palette, 8}, 12, 3},      {{PngColour::GreyAlpha, 8}, 200, 20},
        {{PngColour::Rgba, 8}, 200, 20},       {{PngColour::Rgba, 16}, 51400, 5140},
        {{PngColour::Grey, 1, true}, 1, 0},    {{PngColour::Rgb, 8, true}, 200, 20},
        {{PngColour::Palette, 4, true}, 9, 2},
    };
    // Dark entries below 8, bright ones from 8 on, each a little coloured.
    std::vector<std::uint8_t> palette;
    for (int i = 0; i < 16; ++i)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(i < 8 ? 30 : 230),
                                       static_cast<std::uint8_t>(i < 8 ? 10 : 200),
                                       static_cast<std::uint8_t>(i < 8 ? 40 : 210)});
    palette[3] = 220, palette[4] = 230, palette[5] = 210;  // entry 1 bright for the 1-bit case
    const auto set = test::patternSet(1024, 4);
    const auto litAt = [&set](std::uint32_t x, std::uint32_t y) {
        if (x % 3 != 1 || y % 3 != 1) return false;
        const auto code = static_cast<int>((y / 24) * 16 + x / 24);
        return (set[rowOffset(code, static_cast<int>(y / 3 % 8))] & (0x80 >> (x / 3 % 8))) != 0;
    };
    for (const auto& c : cases) {
        const auto& layout = c.layout;
        const bool alpha =
            layout.colour == PngColour::GreyAlpha || layout.colour == PngColour::Rgba;
        const auto png = test::encodedPng(
            384, 192, layout,
            [&](std::uint32_t x, std::uint32_t y, int channel) -> std::uint32_t {
                const bool lit = litAt(x, y);
                // Transparent where dark, as a sheet drawn on an empty layer is.
                if (alpha && channel == test::channels(layout.colour) - 1)
                    return lit ? (1u << layout.depth) - 1 : 0;
                return lit ? c.bright : c.dark;
            },
            layout.colour == PngColour::Palette ? palette : std::vector<std::uint8_t>{});
        const std::string name = "colour " + std::to_string(static_cast<int>(layout.colour)) +
                                 " depth " + std::to_string(layout.depth) +
                                 (layout.interlaced ? " interlaced" : "");
        const auto font = readPngSheet(png);
        ASSERT_TRUE(font.ok()) << name << ": " << describe(font.error);
        EXPECT_EQ(font.value.width, 8) << name;
        EXPECT_EQ(font.value.height, 8) << name;
        ASSERT_EQ(font.value.glyphCount, 128) << name;
        for (int code = 0; code < 128; ++code) {
            EXPECT_EQ(font.value.glyphFor(kDirectGlyphs + static_cast<char32_t>(code)), code);
            for (int row = 0; row < 8; ++row)
                ASSERT_EQ(font.value.bits[font.value.rowIndex(code, row)],
                          set[rowOffset(code, row)])
                    << name << " code " << code << " row " << row;
        }
    }
}

TEST(PngSheet, RefusesOtherSizesBeforeDecoding) {
    struct Case {
        std::uint32_t width, height;
    } sizes[] = {{127, 64}, {200, 64}, {128, 60}, {256, 72}, {64, 64}, {128, 16392}, {8192, 1024}};
    for (const auto& c : sizes) {
        // Only the header says the size: the pixels are not there to decode.
        const auto png =
            test::pngFile({test::pngChunk("IHDR", test::headerData(c.width, c.height, {})),
                           test::pngChunk("IDAT", test::deflated(std::vector<std::uint8_t>(10))),
                           test::pngChunk("IEND", {})});
        const auto font = readPngSheet(png);
        EXPECT_EQ(font.error.problem, Problem::PngSize) << c.width << "x" << c.height;
        EXPECT_EQ(font.error.a, c.width);
        EXPECT_EQ(font.error.b, c.height);
    }
    EXPECT_EQ(readPngSheet(test::blackPng(128, 100)).error.problem, Problem::PngSize);
    // 256 × 64 is a sheet of scale 2 with cells of 4 rows: read, and left to the importer.
    const auto low = readPngSheet(test::blackPng(256, 64));
    ASSERT_TRUE(low.ok()) << describe(low.error);
    EXPECT_EQ(low.value.height, 4);
}

TEST(PngSheet, CarriesTheBytesAfterTheRowsInATextChunk) {
    const auto extended = fontFromSet(test::patternSet(2048, 9));
    ASSERT_EQ(extended.extra.size(), 256u);
    const auto png = writePngSheet(extended, 2);
    ASSERT_TRUE(png.ok()) << describe(png.error);
    const auto file = test::readGreyPng(png.value);
    ASSERT_TRUE(file.ok);
    ASSERT_GE(file.chunkTypes.size(), 2u);
    EXPECT_EQ(file.chunkTypes[1], "tEXt") << "right after IHDR";
    ASSERT_EQ(file.texts.size(), 1u);
    EXPECT_EQ(file.texts[0].first, "ORB7 0700h-07FFh");
    std::string hex;
    for (std::uint8_t b : extended.extra) hex += hexDigits(b, 2);
    EXPECT_EQ(file.texts[0].second, hex);

    const auto back = readPngSheet(png.value);
    ASSERT_TRUE(back.ok()) << describe(back.error);
    EXPECT_EQ(back.value.extra, extended.extra);
    EXPECT_EQ(back.value.bits, extended.bits);

    const auto normal = writePngSheet(fontFromSet(test::patternSet(1024)), 1);
    ASSERT_TRUE(normal.ok());
    EXPECT_TRUE(test::readGreyPng(normal.value).texts.empty());
    const auto normalBack = readPngSheet(normal.value);
    ASSERT_TRUE(normalBack.ok());
    EXPECT_TRUE(normalBack.value.extra.empty());
}

TEST(PngSheet, NeedsAFontOfCodesNarrowEnough) {
    BitmapFont wide;
    wide.width = 9;
    wide.height = 8;
    wide.allocate(128);
    EXPECT_EQ(writePngSheet(wide, 1).error.problem, Problem::SheetNeedsFont);
    BitmapFont few;
    few.width = 8;
    few.height = 8;
    few.allocate(100);
    EXPECT_EQ(writePngSheet(few, 1).error.problem, Problem::SheetNeedsFont);
}

}  // namespace
}  // namespace orb7
