/*
 * Checks the built-in table of 8-row glyphs for the standard set, where bit 7 is the leftmost
 * pixel and one byte is one row. Some glyphs are compared byte by byte, while the others are held
 * to drawing rules: which codes are empty, which bits text may use and which rows small letters
 * leave free. Together the exact, empty and non-empty lists cover all 128 codes.
 */
#include "charset/template_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace orb7 {
namespace {

bool isEmpty(const Glyph8& g) {
    return std::all_of(g.begin(), g.end(), [](std::uint8_t row) { return row == 0; });
}

// Seven equal rows and a blank last one, which keeps the bar graphics within the rule that row 7
// belongs to descenders.
Glyph8 solid(std::uint8_t value) { return {value, value, value, value, value, value, value, 0x00}; }

struct Range {
    std::size_t first;
    std::size_t last;
};

// Digits and punctuation, capitals, small letters: the codes drawn as 5 x 7 text.
const std::vector<Range> kTextRanges = {{0x30, 0x3F}, {0x41, 0x5E}, {0x61, 0x7E}};

struct ExpectedGlyph {
    std::size_t code;
    Glyph8 rows;
};

TEST(StandardGlyphs, FixedGlyphsHaveExactRows) {
    // The horizontal bars grow from the left with 1, 3, 5 and 7 pixels, then shrink towards the
    // right edge with 6, 4 and 2. The vertical bars are two pixels wide from 0xC0 on and move one
    // pixel per code, as 0xC0, 0x60 and 0x30 show.
    const std::vector<ExpectedGlyph> cases = {
        {0x30, {0x1C, 0x22, 0x26, 0x2A, 0x32, 0x22, 0x1C, 0x00}},
        {0x41, {0x1C, 0x22, 0x22, 0x3E, 0x22, 0x22, 0x22, 0x00}},
        {0x61, {0x00, 0x00, 0x0A, 0x16, 0x12, 0x16, 0x0A, 0x00}},
        // Horizontal bar graphics.
        {0x05, solid(0x80)},
        {0x06, solid(0xE0)},
        {0x07, solid(0xF8)},
        {0x08, solid(0xFE)},
        {0x09, solid(0x3F)},
        {0x0A, solid(0x0F)},
        {0x0B, solid(0x03)},
        // Vertical bars stepping left to right.
        {0x25, solid(0x80)},
        {0x26, solid(0xC0)},
        {0x27, solid(0x60)},
        {0x28, solid(0x30)},
        {0x29, solid(0x18)},
        {0x2A, solid(0x0C)},
        {0x2B, solid(0x06)},
        {0x2C, solid(0x03)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kStandardGlyphs[c.code], c.rows) << "code " << std::hex << c.code;
    }
}

TEST(StandardGlyphs, ReservedCodesAreEmpty) {
    const std::vector<std::size_t> emptyCodes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x0F,
                                                 0x20, 0x21, 0x22, 0x23, 0x24, 0x2D,
                                                 0x2E, 0x2F, 0x40, 0x5F, 0x60, 0x7F};
    for (std::size_t code : emptyCodes) {
        EXPECT_TRUE(isEmpty(kStandardGlyphs[code])) << "code " << std::hex << code;
    }
}

TEST(StandardGlyphs, OnlyDescendersUseRowSeven) {
    const std::vector<std::size_t> descenders = {0x67, 0x6A, 0x70, 0x71};
    // The comparison works both ways: g, j, p and q must use row 7, and every other code must
    // leave it blank, the small y included.
    for (std::size_t code = 0; code < kStandardGlyphs.size(); ++code) {
        const bool isDescender =
            std::find(descenders.begin(), descenders.end(), code) != descenders.end();
        EXPECT_EQ(kStandardGlyphs[code][7] != 0, isDescender) << "code " << std::hex << code;
    }
}

TEST(StandardGlyphs, DesignedCodesAreNonEmpty) {
    // These graphics codes have no exact rows in this file, so the test only makes sure that none
    // was left blank.
    std::vector<Range> ranges = {{0x0C, 0x0E}, {0x10, 0x1F}};
    ranges.insert(ranges.end(), kTextRanges.begin(), kTextRanges.end());
    for (const auto& r : ranges) {
        for (std::size_t code = r.first; code <= r.last; ++code) {
            EXPECT_FALSE(isEmpty(kStandardGlyphs[code])) << "code " << std::hex << code;
        }
    }
}

// Bits 7, 6 and 0 stay dark so that neighbouring characters keep a gap between them.
TEST(StandardGlyphs, TextStaysInBitsFiveToOne) {
    for (const auto& r : kTextRanges) {
        for (std::size_t code = r.first; code <= r.last; ++code) {
            for (std::size_t row = 0; row < 8; ++row) {
                // 0x3E is bits 5 to 1, so the mask keeps bits 7, 6 and 0. A row of 0x22 gives 0,
                // while 0x41 would keep bits 6 and 0 and fail.
                EXPECT_EQ(kStandardGlyphs[code][row] & ~0x3E, 0)
                    << "code " << std::hex << code << " row " << row;
            }
        }
    }
}

TEST(StandardGlyphs, SmallLettersWithoutAscendersStartAtRowTwo) {
    for (char letter : std::string("acegmnopqrsuvwxyz")) {
        const auto& glyph = kStandardGlyphs[static_cast<std::size_t>(letter)];
        EXPECT_EQ(glyph[0], 0) << letter;
        EXPECT_EQ(glyph[1], 0) << letter;
    }
}

}  // namespace
}  // namespace orb7
