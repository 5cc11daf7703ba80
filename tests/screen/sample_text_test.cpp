/*
 * Tests the sample text from line breaking to finished pixels. The first tests check wrapping, the
 * bounds that follow from the number of lines, and the mapping of characters to codes. The
 * SampleLooksLikeOverview fixture then paints the same image, rows and mode twice, as overview and
 * as sample, and compares the two rasters. SetUp must have loaded the set before paintBoth runs,
 * and a test that wants other working rows changes them between the two.
 */
#include "screen/sample_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "charset/templates.h"
#include "platform/raster.h"
#include "screen/layout.h"
#include "screen/paint.h"
#include "support/raster_dump.h"

namespace orb7 {
namespace {

// Fills the rasters before painting. It is none of the scheme colours, so a margin that the sample
// painting skipped fails the check against backgroundColour().
constexpr Rgb kGrey{212, 208, 200};

// Makes the text printable for a failure message: ASCII is copied, and each other code point
// becomes a single '?'.
std::string utf8(const std::u32string& s) {
    std::string out;
    for (const char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

struct WrapCase {
    std::u32string text;
    int columns;
    std::vector<std::u32string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

// A word that fits on a line of its own moves there whole, as "defg" does with 4 columns. A longer
// one starts where it stands: in "ab cdefghijkl" with 5 columns two letters still fit after "ab ",
// then five, then the last three. Leading spaces stay, and the empty text gives one empty line
// rather than none.
TEST_P(WrapTest, BreaksAtSpacesAndInsideOverlongWords) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapSampleText(c.text, c.columns), c.lines) << utf8(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrapTest,
    ::testing::Values(
        WrapCase{U"", 5, {U""}}, WrapCase{U"Franz jagt im", 32, {U"Franz jagt im"}},
        WrapCase{U"Franz jagt im", 10, {U"Franz jagt", U"im"}},
        // The space where a line is full is its break.
        WrapCase{U"abcde fgh", 5, {U"abcde", U"fgh"}}, WrapCase{U"abc defg", 4, {U"abc", U"defg"}},
        // A word longer than a line fills the line it starts on.
        WrapCase{U"abcdefghijkl", 5, {U"abcde", U"fghij", U"kl"}},
        WrapCase{U"ab cdefghijkl", 5, {U"ab cd", U"efghi", U"jkl"}},
        WrapCase{U"  ab", 5, {U"  ab"}},
        WrapCase{
            U"Franz jagt im komplett verwahrlosten Taxi quer durch Bayern 0123456789",
            kSampleColumns,
            {U"Franz jagt im komplett", U"verwahrlosten Taxi quer durch", U"Bayern 0123456789"}}));

// The width stays at 528, two margins of 8 around 512 pixels, however short the text is. The
// height follows the wrapped lines: three lines of 28 give 100, three of 16 give 64, and the empty
// text still takes one line, 32.
TEST(SampleTextBounds, GrowLineByLineWithTheRowsOfTheSet) {
    const std::u32string text(U"Franz jagt im komplett verwahrlosten Taxi quer durch Bayern");
    EXPECT_EQ(sampleTextBounds(text, kSampleColumns, true), (Rect{0, 0, 528, 8 + 3 * 28 + 8}));
    EXPECT_EQ(sampleTextBounds(text, kSampleColumns, false), (Rect{0, 0, 528, 8 + 3 * 16 + 8}));
    EXPECT_EQ(sampleTextBounds(U"", kSampleColumns, false), (Rect{0, 0, 528, 8 + 16 + 8}));
}

// Both ends of the range are covered: 0x20 and 0x7E stand for themselves, while their neighbours
// 0x1F and 0x7F have no code.
TEST(SampleCode, PrintableAsciiStandsForItself) {
    EXPECT_EQ(sampleCode(U'A'), 0x41);
    EXPECT_EQ(sampleCode(U' '), 0x20);
    EXPECT_EQ(sampleCode(U'~'), 0x7E);
    for (const char32_t lacking : {U'\t', U'\x7F', U'ä', U'ß', U'€', U'\x1F'})
        EXPECT_FALSE(sampleCode(lacking)) << static_cast<unsigned>(lacking);
}

struct Look {
    std::string_view set;
    bool green;
    bool inverse;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const Look& look, std::ostream* os) {
    *os << look.set << (look.green ? " green" : "") << (look.inverse ? " inverse" : "");
}

class SampleLooksLikeOverview : public ::testing::TestWithParam<Look> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(loadTemplate(image, GetParam().set));
        mode.green = GetParam().green;
        mode.inverse = GetParam().inverse;
        mode.ink = mode.green ? kGreenInk : kWhiteInk;
        mode.paper = mode.green ? kGreenPaper : kBlackPaper;
        mode.photo = true;  // the overview without the frame, which crosses row 13
        // The working rows start as a copy of the current code's rows in the image, so the current
        // character looks the same in both paintings until a test changes rows.
        for (int r = 0; r < kMaxRows; ++r)
            rows[static_cast<std::size_t>(r)] = image.buffer[rowOffset(currentCode, r)];
    }

    // Call this after the last change to image, rows, currentCode or mode, since both rasters show
    // the state at the time of the call.
    void paintBoth(std::u32string_view text) {
        paint(overview, {0, 0, overview.width(), overview.height()},
              {image, rows, currentCode, mode});
        const Rect bounds = sampleTextBounds(text, kSampleColumns, image.extended);
        // The bounds depend on the wrapped text and the height of the set, so the raster can only
        // be sized here.
        sample = Raster(bounds.width(), bounds.height(), kGrey);
        paintSampleText(sample, bounds, {image, rows, currentCode, mode, text});
    }

    // The sample's cell and the overview's glyph of `code` agree pixel for pixel.
    void expectAsOverview(Point cell, int code) {
        // ASSERT_EQ leaves only this helper, at the first differing pixel. A wrong glyph thus
        // gives one message instead of up to 16 * 28 = 448, and the caller goes on to the next
        // letter.
        const Point glyph = glyphOrigin(code);
        for (int y = 0; y < kDotSize * activeRows(image.extended); ++y)
            for (int x = 0; x < kDotSize * kGlyphColumns; ++x)
                ASSERT_EQ(sample.pixel(cell.x + x, cell.y + y),
                          overview.pixel(glyph.x + x, glyph.y + y))
                    << "code " << code << " at " << x << ", " << y;
    }

    CharSetImage image;
    DisplayMode mode;
    GlyphRows rows{};
    // This is '0', which occurs in the text of the first test, so that test also covers a current
    // character drawn from the working rows.
    int currentCode = 0x30;
    Raster overview{kClientWidth, kClientHeight, kGrey};
    Raster sample{1, 1};
    // Declared after sample and therefore destroyed before it, while the raster still exists.
    test::DumpOnFailure dump{sample};
};

TEST_P(SampleLooksLikeOverview, EveryLetterAsTheOverviewShowsIt) {
    const std::u32string text = U"Taxi quer durch Bayern 0123456789 mit Grafik-Teil";
    paintBoth(text);
    const auto lines = wrapSampleText(text, kSampleColumns);
    // The digits would end at column 33, so they start the second line. Two lines also make the
    // loop check the vertical step of sampleCellOrigin.
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (std::size_t c = 0; c < lines[l].size(); ++c) {
            if (lines[l][c] == U' ' || lines[l][c] == U'-') continue;  // no glyph in the template
            expectAsOverview(
                sampleCellOrigin(static_cast<int>(l), static_cast<int>(c), image.extended),
                static_cast<int>(lines[l][c]));
        }
    // Margin and the rest of the last line in the background colour.
    EXPECT_EQ(sample.pixel(0, 0), mode.backgroundColour());
    EXPECT_EQ(sample.pixel(sample.width() - 1, sample.height() - 1), mode.backgroundColour());
}

TEST_P(SampleLooksLikeOverview, TheCurrentCharacterAsEditedNotAsCommitted) {
    currentCode = 0x61;  // 'a'
    // Only the working rows change. 0x81 lights the first and last dot of row 0, so x + 0 and x +
    // 15 are lit, and x + 2, the second dot, is dark.
    rows = GlyphRows{};
    rows[0] = 0x81;
    paintBoth(U"Bayern");
    const Point a = sampleCellOrigin(0, 1, image.extended);
    const Rgb lit = mode.pixelColour();
    const Rgb dark = mode.backgroundColour();
    EXPECT_EQ(sample.pixel(a.x, a.y), lit);
    EXPECT_EQ(sample.pixel(a.x + 15, a.y + 1), lit);
    EXPECT_EQ(sample.pixel(a.x + 2, a.y), dark);
    // Row 2 of the committed 'a' is 0Ah: not shown.
    EXPECT_EQ(sample.pixel(a.x + 8, a.y + 4), dark);
    // The overview takes its glyphs from the image. 0Ah has bit 3 set, which is dot 4, so with two
    // pixels per dot row 2 is lit at x + 8, y + 4.
    EXPECT_EQ(overview.pixel(glyphOrigin(0x61).x + 8, glyphOrigin(0x61).y + 4), lit);
}

// A character without a code and a code with an empty glyph must look alike, so columns 0 and 1
// get the same checks. The box lies two pixels inside the cell: x runs from 2 to 13, and y from 2
// to 13 in a normal set or to 25 in an extended one.
TEST_P(SampleLooksLikeOverview, WhatTheSetLacksIsABoxOfThinLines) {
    // 'ä' has no code; '@' has one whose glyph is empty in the template; ' ' is just space.
    paintBoth(U"ä@ ");
    const Rgb lit = mode.pixelColour();
    const Rgb dark = mode.backgroundColour();
    const int height = kDotSize * activeRows(image.extended);
    for (const int column : {0, 1}) {
        const Point o = sampleCellOrigin(0, column, image.extended);
        for (const Point p : {Point{2, 2}, Point{13, 2}, Point{2, height - 3},
                              Point{13, height - 3}, Point{7, 2}, Point{2, 7}})
            EXPECT_EQ(sample.pixel(o.x + p.x, o.y + p.y), lit)
                << column << ": " << p.x << ", " << p.y;
        // One pixel wide: inside and outside the line it is dark.
        for (const Point p : {Point{3, 3}, Point{12, 3}, Point{1, 1}, Point{14, 2}, Point{7, 7}})
            EXPECT_EQ(sample.pixel(o.x + p.x, o.y + p.y), dark)
                << column << ": " << p.x << ", " << p.y;
    }
    const Point space = sampleCellOrigin(0, 2, image.extended);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kDotSize * kGlyphColumns; ++x)
            ASSERT_EQ(sample.pixel(space.x + x, space.y + y), dark);
}

// Five of the eight combinations are enough for each pairing of set with green, set with inverse
// and green with inverse to occur.
INSTANTIATE_TEST_SUITE_P(Schemes, SampleLooksLikeOverview,
                         ::testing::Values(Look{kStandardTemplate, false, false},
                                           Look{kExtendedTemplate, false, false},
                                           Look{kStandardTemplate, true, false},
                                           Look{kExtendedTemplate, true, true},
                                           Look{kStandardTemplate, false, true}));

}  // namespace
}  // namespace orb7
