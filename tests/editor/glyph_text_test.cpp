/*
 * Checks the text form of a character in both directions. glyphText writes one line for each row
 * the set uses, with # for a set pixel and a dot for a clear one, and parseGlyphText turns such
 * text back into rows. The kind of set is handed to both and has to match the number of lines.
 * Reading is strict about the shape of the text but accepts two styles of line end, and a refused
 * text yields empty rows.
 */
#include "editor/glyph_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orb7 {
namespace {

// An "F" with a dot at the far corner; in the extended set also a bar in row 8 and a dot
// in the last row.
GlyphRows sample() {
    GlyphRows rows{};
    rows[0] = 0xF0;
    rows[1] = 0x80;
    rows[2] = 0xE0;
    rows[3] = 0x80;
    rows[7] = 0x01;
    rows[8] = 0x3C;
    rows[13] = 0x81;
    return rows;
}

// The leftmost character is the top bit, so E0h reads as three # and five dots. A line takes 9
// characters with its line end, which the substr(9) calls below use to cut off the first line.
constexpr const char* kNormalText =
    "####....\n"
    "#.......\n"
    "###.....\n"
    "#.......\n"
    "........\n"
    "........\n"
    "........\n"
    ".......#\n";

constexpr const char* kExtendedTail =
    "..####..\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "#......#\n";

// What reading for a normal set should return: rows 8 to 13 have no text there and come back as
// zero.
GlyphRows normalRowsOnly(GlyphRows rows) {
    for (std::size_t r = kNormalRows; r < kMaxRows; ++r) rows[r] = 0;
    return rows;
}

TEST(GlyphText, OneLineARowAsManyAsTheSetUses) {
    EXPECT_EQ(glyphText(sample(), false), kNormalText);
    EXPECT_EQ(glyphText(sample(), true), std::string(kNormalText) + kExtendedTail);
}

TEST(GlyphText, ReadsBackWhatItWrote) {
    GlyphRows mixed{};
    for (std::size_t r = 0; r < kMaxRows; ++r) mixed[r] = static_cast<std::uint8_t>(r * 37 + 5);
    GlyphRows full;
    full.fill(0xFF);
    for (const GlyphRows& rows : {sample(), mixed, full, GlyphRows{}}) {
        // The rows past the eighth are not written for a normal set, so their content is lost on
        // this round trip, while the extended one below keeps all fourteen.
        const ParsedGlyph normal = parseGlyphText(glyphText(rows, false), false);
        EXPECT_EQ(normal.result, GlyphTextResult::Read);
        EXPECT_EQ(normal.rows, normalRowsOnly(rows));
        const ParsedGlyph extended = parseGlyphText(glyphText(rows, true), true);
        EXPECT_EQ(extended.result, GlyphTextResult::Read);
        EXPECT_EQ(extended.rows, rows);
    }
}

TEST(GlyphText, TakesWindowsLineEndsAndAMissingLastLineEnd) {
    std::string crlf;
    for (const char c : std::string(kNormalText))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string bare = kNormalText;
    bare.pop_back();
    // Two characters go, \r and \n, so the last line ends without a stray \r.
    std::string bareCrlf = crlf.substr(0, crlf.size() - 2);
    for (const std::string& text : {crlf, bare, bareCrlf}) {
        const ParsedGlyph parsed = parseGlyphText(text, false);
        EXPECT_EQ(parsed.result, GlyphTextResult::Read) << text;
        EXPECT_EQ(parsed.rows, normalRowsOnly(sample())) << text;
    }
}

TEST(GlyphText, RefusesTextOfTheWrongShape) {
    const std::string good = kNormalText;
    const std::string extended = good + kExtendedTail;
    // Lines are judged in order. A faulty line among the expected ones gives WrongLine even if the
    // number of lines is wrong too, as with "Hallo". Once eight good lines are read for a normal
    // set, a further line gives WrongRowCount, even a blank one. A lone \r does not end a line, so
    // that case joins two rows into one line of 17 characters.
    const struct {
        const char* name;
        std::string text;
        bool extendedSet;
        GlyphTextResult result;
    } cases[] = {
        {"nothing", "", false, GlyphTextResult::WrongLine},
        {"one line short", good.substr(9), false, GlyphTextResult::WrongRowCount},
        {"one line more", good + "........\n", false, GlyphTextResult::WrongRowCount},
        {"a blank line after the last", good + "\n", false, GlyphTextResult::WrongRowCount},
        {"a blank line between", good.substr(0, 9) + "\n" + good.substr(9), false,
         GlyphTextResult::WrongLine},
        {"the extended set's rows into a normal set", extended, false,
         GlyphTextResult::WrongRowCount},
        {"the normal set's rows into an extended set", good, true, GlyphTextResult::WrongRowCount},
        {"a line of seven dots", "#######\n" + good.substr(9), false, GlyphTextResult::WrongLine},
        {"a line of nine dots", "#########\n" + good.substr(9), false, GlyphTextResult::WrongLine},
        {"another letter for a dot", "###x....\n" + good.substr(9), false,
         GlyphTextResult::WrongLine},
        {"blanks for dark dots", "###     \n" + good.substr(9), false, GlyphTextResult::WrongLine},
        {"a space after the dots", "####.... \n" + good.substr(9), false,
         GlyphTextResult::WrongLine},
        {"a carriage return alone", good.substr(0, 8) + "\r" + good.substr(9), false,
         GlyphTextResult::WrongLine},
        {"other text", "Hallo\n", false, GlyphTextResult::WrongLine},
    };
    for (const auto& c : cases) {
        const ParsedGlyph parsed = parseGlyphText(c.text, c.extendedSet);
        EXPECT_EQ(parsed.result, c.result) << c.name;
        // Rows read before the fault must not leak out: the text that is one line short has seven
        // good lines and still gives empty rows.
        EXPECT_EQ(parsed.rows, GlyphRows{}) << c.name;
    }
}

}  // namespace
}  // namespace orb7
