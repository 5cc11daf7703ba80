/*
 * Checks reading and writing BDF fonts. Small fonts are put together from the header and glyph
 * texts below, and readBdf must place each glyph in the common cell, or refuse the text with a
 * problem and the line it belongs to. The line numbers in the refusal table count from the start
 * of the whole text, so a change to the shared header moves them. The last test sends a full 2K
 * set through writeBdf and back.
 */
#include "formats/bdf.h"

#include <gtest/gtest.h>

#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

using test::textBytes;

// A cell 6 wide and 10 high (ascent 8) whose boxes start one column left of the glyphs'.
constexpr const char* kHeader =
    "STARTFONT 2.1\n"
    "COMMENT a small font\n"
    "FONT -misc-small-medium-r-normal--10-100-75-75-c-60-iso10646-1\n"
    "SIZE 10 75 75\n"
    "FONTBOUNDINGBOX 6 10 -1 -2\n"
    "STARTPROPERTIES 2\n"
    "FONT_ASCENT 8\n"
    "FONT_DESCENT 2\n"
    "ENDPROPERTIES\n"
    "CHARS 3\n";

// The last row has two digits more than a box 5 wide needs; the surplus is ignored and the row
// reads like the other 88s.
constexpr const char* kCapitalA =
    "STARTCHAR A\nENCODING 65\nSWIDTH 600 0\nDWIDTH 6 0\nBBX 5 7 0 0\nBITMAP\n"
    "70\n88\n88\nF8\n88\n88\n8800\nENDCHAR\n";
constexpr const char* kSmallG =
    "STARTCHAR g\nENCODING 103\nBBX 5 7 0 -2\nBITMAP\n78\n88\n88\n78\n08\n88\n70\nENDCHAR\n";
// Encoding -1 marks a glyph without a character: it counts among the glyphs but cannot be found by
// one.
constexpr const char* kUnencoded =
    "STARTCHAR extra\nENCODING -1\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n";

// Gives all rows of the cell, with the empty ones above and below the glyph's box, so the tests
// see its position too.
std::vector<std::uint8_t> rowsOf(const BitmapFont& font, int glyph) {
    std::vector<std::uint8_t> rows;
    for (int r = 0; r < font.height; ++r) rows.push_back(font.bits[font.rowIndex(glyph, r)]);
    return rows;
}

TEST(Bdf, PlacesEachGlyphInTheCellByItsBox) {
    const auto font =
        readBdf(textBytes(std::string(kHeader) + kCapitalA + kSmallG + kUnencoded + "ENDFONT\n"));
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.width, 6);
    EXPECT_EQ(font.value.height, 10);
    EXPECT_EQ(font.value.ascent, 8);
    EXPECT_EQ(font.value.glyphCount, 3);
    using R = std::vector<std::uint8_t>;
    // One column right of the box's origin, its top one row below the cell's.
    const auto a = font.value.glyphFor(U'A');
    ASSERT_TRUE(a);
    // The cell starts at column -1 and the box at 0, so 70h moves right by one to 38h. Ascent 8
    // less the box's top at 7 leaves one empty row above.
    EXPECT_EQ(rowsOf(font.value, *a), (R{0, 0x38, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x44, 0, 0}));
    // The descender reaches the last row.
    const auto g = font.value.glyphFor(U'g');
    ASSERT_TRUE(g);
    // The box reaches from -2 to 5, so 8 - 5 = 3 rows stay empty above it and its seven rows end
    // in row 9.
    EXPECT_EQ(rowsOf(font.value, *g), (R{0, 0, 0, 0x3C, 0x44, 0x44, 0x3C, 0x04, 0x44, 0x38}));
    // Three glyphs but two characters, since the unencoded one has no entry.
    EXPECT_EQ(font.value.glyphOf.size(), 2u);
}

TEST(Bdf, WithoutAscentAndDescentTheBoundingBoxGivesThem) {
    std::string header = kHeader;
    // Cuts the property block out of the header, up to the CHARS line.
    header.replace(header.find("STARTPROPERTIES"),
                   header.find("CHARS") - header.find("STARTPROPERTIES"), "");
    const auto font = readBdf(textBytes(header + kCapitalA + "ENDFONT\n"));
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.height, 10);
    // From the box 10 high at -2: 10 - 2 = 8 rows lie above the baseline.
    EXPECT_EQ(font.value.ascent, 8);
}

TEST(Bdf, RefusesBrokenFiles) {
    const std::string head = kHeader;
    const std::string noEndchar =
        "STARTCHAR A\nENCODING 65\nBBX 5 7 0 0\nBITMAP\n70\n88\n88\nF8\n88\n88\n88\n";
    struct Case {
        const char* name;
        std::string text;
        Problem problem;
        std::size_t line;
    } cases[] = {
        {"no ENDCHAR before the next glyph", head + noEndchar + kSmallG + "ENDFONT\n",
         Problem::BdfNoEndchar, 11},
        {"no ENDCHAR before ENDFONT", head + noEndchar + "ENDFONT\n", Problem::BdfNoEndchar, 11},
        {"no ENDCHAR at the end", head + noEndchar, Problem::BdfNoEndchar, 11},
        {"no ENDFONT", head + kCapitalA, Problem::BdfNoEndfont, 0},
        {"glyph outside the cell",
         head + "STARTCHAR wide\nENCODING 66\nBBX 6 1 1 0\nBITMAP\nFC\nENDCHAR\nENDFONT\n",
         Problem::GlyphOutsideCell, 15},
        {"glyph above the cell",
         head + "STARTCHAR tall\nENCODING 66\nBBX 1 1 0 8\nBITMAP\n80\nENDCHAR\nENDFONT\n",
         Problem::GlyphOutsideCell, 15},
        {"too few bitmap rows",
         head + "STARTCHAR x\nENCODING 66\nBBX 1 2 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n",
         Problem::BdfSyntax, 16},
        {"not hex", head + "STARTCHAR x\nENCODING 66\nBBX 8 1 0 0\nBITMAP\nXY\nENDCHAR\nENDFONT\n",
         Problem::BdfSyntax, 15},
        {"bitmap before its box", head + "STARTCHAR x\nENCODING 66\nBITMAP\n80\nENDCHAR\nENDFONT\n",
         Problem::BdfSyntax, 13},
        {"glyph before the bounding box", "STARTFONT 2.1\nSTARTCHAR A\nENDCHAR\nENDFONT\n",
         Problem::BdfSyntax, 2},
        {"no STARTFONT", "FONTBOUNDINGBOX 6 10 0 0\n", Problem::BdfSyntax, 1},
        {"properties not closed",
         "STARTFONT 2.1\nFONTBOUNDINGBOX 6 10 0 0\nSTARTPROPERTIES 1\n" + std::string(kCapitalA) +
             "ENDFONT\n",
         Problem::BdfSyntax, 4},
        {"short ORB7 bytes",
         "STARTFONT 2.1\nSTARTPROPERTIES 1\nORB7_0700 \"00FF\"\nENDPROPERTIES\nENDFONT\n",
         Problem::BdfSyntax, 3},
    };
    // The checks are not fatal, so one wrong case does not hide those after it.
    for (const auto& c : cases) {
        const auto font = readBdf(textBytes(c.text));
        EXPECT_EQ(font.error.problem, c.problem) << c.name << ": " << describe(font.error);
        EXPECT_EQ(font.error.line, c.line) << c.name;
    }
    // Index 4 is the case "glyph outside the cell"; a new case put before it would shift this.
    const auto outside = readBdf(textBytes(cases[4].text));
    EXPECT_EQ(describe(outside.error), "Glyphe wide ragt aus dem FONTBOUNDINGBOX");
}

TEST(Bdf, WriterAndReaderAgree) {
    const BitmapFont font = fontFromSet(test::patternSet(2048));
    const std::string text = writeBdf(font, "my set-1");
    // The space and the hyphen of "my set-1" become underscores, as hyphens separate the fields of
    // an X font name.
    EXPECT_NE(text.find("FONT -orb7-my_set_1-Medium-R-Normal--14-140-75-75-C-80-ISO10646-1\n"),
              std::string::npos);
    EXPECT_NE(text.find("STARTCHAR uni0041\nENCODING 65\n"), std::string::npos);
    // Code 05h is not printable and is written as F005h, which is 61445.
    EXPECT_NE(text.find("STARTCHAR uniF005\nENCODING 61445\n"), std::string::npos);
    const auto back = readBdf(textBytes(text));
    ASSERT_TRUE(back.ok()) << describe(back.error);
    EXPECT_EQ(back.value.width, 8);
    EXPECT_EQ(back.value.height, 14);
    EXPECT_EQ(back.value.ascent, 7);
    EXPECT_EQ(back.value.bits, font.bits);
    // The glyph bits cover 128 x 14 = 1792 of the set's 2048 bytes, so what extra holds is
    // compared on its own.
    EXPECT_EQ(back.value.extra, font.extra);
    for (int code = 0; code < 128; ++code) {
        // 20h to 7Eh stand for themselves and the others are moved up by kDirectGlyphs, 7Fh
        // included. Each character must lead back to the glyph whose index is its code.
        const bool printable = code >= 0x20 && code <= 0x7E;
        const char32_t character =
            printable ? static_cast<char32_t>(code) : kDirectGlyphs + static_cast<char32_t>(code);
        EXPECT_EQ(back.value.glyphFor(character), code) << code;
    }
}

}  // namespace
}  // namespace orb7
