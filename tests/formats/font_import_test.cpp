/*
 * Checks how a bitmap font becomes a character set: which rows of the glyphs are taken, which
 * glyph goes to which code, and where bytes come from that the font does not supply. Most fonts
 * here are made by numberedFont, whose rows tell their glyph and row number, so a wrong pick shows
 * in the value. The last test takes console fonts installed on the system through readFont and
 * importFont, and so depends on files outside the program.
 */
#include "formats/font_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "charset/image.h"
#include "formats/font_file.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

// A font of `count` glyphs whose rows are glyph * 16 + row, unnamed.
BitmapFont numberedFont(int width, int height, int count = 256) {
    BitmapFont font;
    font.width = width;
    font.height = height;
    // allocate is given the glyph count alone, so width and height are set before it.
    font.allocate(count);
    // Values are cut to 8 bits: glyph 10 has A0h, A1h and so on, and glyph 26 the same again.
    // Within the first 16 glyphs and 16 rows no value repeats.
    for (int g = 0; g < count; ++g)
        for (int r = 0; r < height; ++r)
            font.bits[font.rowIndex(g, r)] = static_cast<std::uint8_t>(g * 16 + r);
    return font;
}

// Collects a code's rows through rowOffset, since in an extended set rows 8 to 13 do not follow
// row 7 directly. Asking for 14 rows needs a set of 2048 bytes.
std::vector<std::uint8_t> rowsOf(std::span<const std::uint8_t> set, int code, int rows) {
    std::vector<std::uint8_t> out;
    for (int r = 0; r < rows; ++r) out.push_back(set[rowOffset(code, r)]);
    return out;
}

TEST(ImportRows, ByHeightOrByRowsAndOffset) {
    struct Case {
        // With rows 0 the font's height decides: 8 and 14 are taken as they are, 16 is refused and
        // asks for a number. Otherwise offset + rows must not pass the height: 3 + 14 = 17 is
        // beyond 16, while 6 + 8 = 14 just fits a height of 14.
        int width, height, rows, offset;
        int expected;  // rows, or 0 when refused with `problem`
        Problem problem;
        // What the error carries: the height for NeedRows, the rows reached and the height for
        // RowsBeyondFont, the width for TooWide.
        std::int64_t a, b;
    } cases[] = {
        {8, 8, 0, 0, 8, Problem::None, 0, 0},
        {8, 14, 0, 0, 14, Problem::None, 0, 0},
        {6, 14, 0, 0, 14, Problem::None, 0, 0},
        {8, 16, 14, 1, 14, Problem::None, 0, 0},
        {6, 12, 8, 2, 8, Problem::None, 0, 0},
        {8, 14, 8, 6, 8, Problem::None, 0, 0},
        {8, 16, 0, 0, 0, Problem::NeedRows, 16, 0},
        {8, 16, 14, 3, 0, Problem::RowsBeyondFont, 17, 16},
        {8, 8, 14, 0, 0, Problem::RowsBeyondFont, 14, 8},
        {9, 14, 0, 0, 0, Problem::TooWide, 9, 0},
        {16, 32, 14, 0, 0, Problem::TooWide, 16, 0},
    };
    for (const auto& c : cases) {
        // One glyph is enough, as the outcome here depends on the font's size alone.
        const auto rows = importRows(numberedFont(c.width, c.height, 1), {c.rows, c.offset});
        EXPECT_EQ(rows.error.problem, c.problem) << c.width << "x" << c.height;
        if (c.problem == Problem::None) {
            EXPECT_EQ(rows.value, c.expected) << c.width << "x" << c.height;
        } else {
            EXPECT_EQ(rows.error.a, c.a) << c.width << "x" << c.height;
            EXPECT_EQ(rows.error.b, c.b) << c.width << "x" << c.height;
        }
    }
}

TEST(ImportFont, CodesByTheirCharacterTheRestFromTheBase) {
    BitmapFont font = numberedFont(8, 8);
    // Ties a character to a glyph number: code 41h is to get the rows of glyph 10, A0h to A7h.
    font.name(U'A', 10);
    font.name(U'B', 11);
    font.name(kDirectGlyphs + 0x42, 12);  // named for code 42h itself: wins over 'B'
    font.name(kDirectGlyphs + 0x05, 13);
    font.name(U'\0', 14);  // a control character: no ORB7 code takes it
    font.name(0x7F, 15);
    const auto base = test::patternSet(1024, 3);
    const auto imported = importFont(font, {}, base);
    ASSERT_TRUE(imported.ok()) << describe(imported.error);
    const auto& set = imported.value.bytes;
    ASSERT_EQ(set.size(), 1024u);
    using R = std::vector<std::uint8_t>;
    EXPECT_EQ(rowsOf(set, 0x41, 8), (R{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}));
    EXPECT_EQ(rowsOf(set, 0x42, 8)[0], 0xC0);
    // Row 7 of glyph 13 is 13 * 16 + 7 = 215 = D7h.
    EXPECT_EQ(rowsOf(set, 0x05, 8)[7], 0xD7);
    std::vector<int> missing;
    // Built in ascending order, because the comparison with fromBase goes element by element. 00h
    // and 7Fh stay in the list although the font names both.
    for (int code = 0; code < 128; ++code)
        if (code != 0x41 && code != 0x42 && code != 0x05) missing.push_back(code);
    EXPECT_EQ(imported.value.fromBase, missing);
    for (int code : missing) EXPECT_EQ(rowsOf(set, code, 8), rowsOf(base, code, 8)) << code;
}

TEST(ImportFont, RowsFromTheOffsetAndTheBaseOfTheKind) {
    BitmapFont font = numberedFont(8, 16);
    font.nameByPosition();
    // 14 rows from row 2 on, that is rows 2 to 15 of 16. Code 03h takes glyph 3, so its rows run
    // from 3 * 16 + 2 = 32h to 3 * 16 + 15 = 3Fh.
    const auto imported = importFont(font, {14, 2}, {});
    ASSERT_TRUE(imported.ok()) << describe(imported.error);
    const auto& set = imported.value.bytes;
    ASSERT_EQ(set.size(), 2048u);
    EXPECT_EQ(rowsOf(set, 0x03, 14).front(), 0x32);
    EXPECT_EQ(rowsOf(set, 0x03, 14).back(), 0x3F);
    EXPECT_TRUE(imported.value.fromBase.empty());
    // Bytes 0700h on, which are no rows, come from the extended template.
    const auto zg2 = test::templateSet(kExtendedTemplate);
    EXPECT_TRUE(std::equal(set.begin() + 0x700, set.end(), zg2.begin() + 0x700));
}

TEST(ImportFont, BytesAfterTheRowsComeFromAFontThatCarriesThem) {
    BitmapFont font = numberedFont(8, 14, 128);
    // 256 bytes are what an extended set has left after its rows: 2048 - 128 * 14. They win over
    // those of the base given below.
    font.extra.assign(256, 0x5A);
    const auto imported = importFont(font, {}, test::patternSet(2048));
    ASSERT_TRUE(imported.ok());
    EXPECT_TRUE(std::all_of(imported.value.bytes.begin() + 0x700, imported.value.bytes.end(),
                            [](std::uint8_t b) { return b == 0x5A; }));
    // A normal set has no such bytes.
    font = numberedFont(8, 8, 128);
    // The assignment replaced the whole font, extra included, so it is filled again.
    font.extra.assign(256, 0x5A);
    EXPECT_EQ(importFont(font, {}, {}).value.bytes.size(), 1024u);
}

TEST(ImportFont, TheBaseMustBeOfTheSameKind) {
    const auto normal = importFont(numberedFont(8, 14), {}, test::patternSet(1024));
    EXPECT_EQ(normal.error.problem, Problem::BaseMismatch);
    // The error gives the size of the base and the rows it should have matched.
    EXPECT_EQ(normal.error.a, 1024);
    EXPECT_EQ(normal.error.b, 14);
    EXPECT_EQ(importFont(numberedFont(8, 8), {}, test::patternSet(2048)).error.problem,
              Problem::BaseMismatch);
    EXPECT_EQ(importFont(numberedFont(9, 8), {}, {}).error.problem, Problem::TooWide);
}

// Returns the file as it is stored, still gzipped, so unpacking is left to readFont. A file that
// can't be opened gives an empty vector, which the caller must test for.
std::vector<std::uint8_t> consoleFont(const std::string& name) {
    const std::filesystem::path path = "/usr/share/consolefonts/" + name + ".psf.gz";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImportFont, DebianConsoleFonts) {
    // The capital A of each font, row for row, as the font files hold it.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> capitalA;
    } cases[] = {
        {"Lat15-VGA8", {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
        {"Lat15-VGA14",
         {0x00, 0x00, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00}},
        {"Lat15-Terminus14",
         {0x00, 0x00, 0x3C, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x00, 0x00}},
    };
    // The 33 control codes in ascending order, the order in which fromBase is expected to list
    // them.
    std::vector<int> controls;
    for (int code = 0; code < 0x20; ++code) controls.push_back(code);
    controls.push_back(0x7F);
    for (const auto& c : cases) {
        const auto file = consoleFont(c.name);
        // Stops here with a hint to the package, before an empty file could show up as a reading
        // error.
        ASSERT_FALSE(file.empty()) << c.name << " missing: install console-setup-linux";
        const auto font = readFont(file);
        ASSERT_TRUE(font.ok()) << c.name << ": " << describe(font.error);
        const auto imported = importFont(font.value, {}, {});
        ASSERT_TRUE(imported.ok()) << c.name << ": " << describe(imported.error);
        // The number of rows listed for the capital A, 8 or 14, also picks the expected set size
        // and template.
        const auto rows = static_cast<int>(c.capitalA.size());
        const auto& set = imported.value.bytes;
        EXPECT_EQ(set.size(), rows == 14 ? 2048u : 1024u) << c.name;
        EXPECT_EQ(rowsOf(set, 0x41, rows), c.capitalA) << c.name;
        // The fonts have every printable ASCII character and none for the control codes.
        EXPECT_EQ(imported.value.fromBase, controls) << c.name;
        const auto base = test::templateSet(rows == 14 ? kExtendedTemplate : kStandardTemplate);
        for (int code : controls)
            EXPECT_EQ(rowsOf(set, code, rows), rowsOf(base, code, rows)) << code;
        // Space is empty, the digit zero is not.
        EXPECT_EQ(rowsOf(set, 0x20, rows), std::vector<std::uint8_t>(c.capitalA.size(), 0));
        // The opposite check: a code the font does have must not show the template's glyph.
        EXPECT_NE(rowsOf(set, 0x30, rows), rowsOf(base, 0x30, rows)) << c.name;
    }
}

}  // namespace
}  // namespace orb7
