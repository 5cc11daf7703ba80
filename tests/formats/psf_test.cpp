/*
 * Font files are built in memory, handed to readPsf, and the result is checked for size, glyph
 * rows and the map from characters to glyphs. fixtureRow supplies the pixels expected at each
 * glyph and row, so glyphs read from a wrong offset show up. Damaged files must be refused with a
 * matching Problem and, where checked, its numbers. Two tests also go the other way, through
 * writePsf2 and back into readPsf, to show that names and pixels survive.
 */
#include "formats/psf.h"

#include <gtest/gtest.h>

#include "formats/font_fixtures.h"
#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

using test::fixtureRow;
using test::psf1Font;
using test::psf2Font;

// Compares the first byte of each row, which is the whole row up to 8 pixels of width; wider fonts
// need a look at the second byte as well. A failing ASSERT leaves this helper only, and the
// calling test goes on.
void expectFixtureRows(const BitmapFont& font) {
    for (int g = 0; g < font.glyphCount; ++g)
        for (int r = 0; r < font.height; ++r)
            ASSERT_EQ(font.bits[font.rowIndex(g, r)], fixtureRow(g, r, font.width))
                << g << "/" << r;
}

// Mode 02h announces a Unicode table but not the 512 glyphs of bit 0, hence 256. In the table
// FFFEh opens a sequence, and what follows it is no name for the glyph on its own.
TEST(Psf1, ReadsGlyphsAndTheUnicodeTable) {
    // 'A' and Greek Alpha share glyph 65; 'B' appears only in a sequence (B + acute), so it
    // names nothing; glyph 67 is 'C' and also carries a sequence.
    const auto bytes = psf1Font(
        14, 0x02,
        {{65, {0x41, 0x391}}, {66, {0xFFFE, 0x42, 0x301}}, {67, {0x43, 0xFFFE, 0x43, 0x327}}});
    const auto font = readPsf(bytes);
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.width, 8);
    EXPECT_EQ(font.value.height, 14);
    EXPECT_EQ(font.value.glyphCount, 256);
    expectFixtureRows(font.value);
    EXPECT_EQ(font.value.glyphFor(U'A'), 65);
    EXPECT_EQ(font.value.glyphFor(U'\u0391'), 65);
    EXPECT_EQ(font.value.glyphFor(U'B'), std::nullopt);
    EXPECT_EQ(font.value.glyphFor(U'C'), 67);
    EXPECT_EQ(font.value.glyphFor(U'\u0327'), std::nullopt);
    // A, Alpha and C. The acute, the cedilla and the letters inside sequences must add no entries.
    EXPECT_EQ(font.value.glyphOf.size(), 3u);
}

TEST(Psf1, HalvesOfSurrogatePairsNameNothing) {
    // UCS-2 has no room for them as characters; written out as UTF-8 they would make a
    // PSF 2 no reader takes.
    const auto font = readPsf(psf1Font(8, 0x02, {{70, {0xD834, 0x46, 0xDD1E}}}));
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.glyphOf, (std::map<char32_t, int>{{U'F', 70}}));
    // Writing the font and reading it again shows that the one name left, F for glyph 70, makes a
    // valid UTF-8 table.
    const auto again = readPsf(writePsf2(font.value));
    ASSERT_TRUE(again.ok()) << describe(again.error);
    EXPECT_EQ(again.value.glyphOf, font.value.glyphOf);
}

// Mode 01h means 512 glyphs and no table. Characters then map by number, and those counted from
// kDirectGlyphs reach a glyph directly: kDirectGlyphs + 5 is glyph 5.
TEST(Psf1, WithoutTableGlyphNStandsForCharacterN) {
    const auto font = readPsf(psf1Font(8, 0x01, {}));
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.glyphCount, 512);
    expectFixtureRows(font.value);
    EXPECT_EQ(font.value.glyphFor(U'A'), 0x41);
    EXPECT_EQ(font.value.glyphFor(kDirectGlyphs + 5), 5);
}

// FEh opens a sequence here as FFFEh does in PSF 1. Its literal is split because an e right after
// \xFE would be read as a further hex digit.
TEST(Psf2, ReadsNarrowGlyphsAndTheUtf8Table) {
    // e acute and the euro sign name glyph 3; glyph 4 holds a sequence only.
    const auto bytes = psf2Font(6, 12, 300,
                                {{3, "\xC3\xA9\xE2\x82\xAC"},
                                 {4,
                                  "\xFE"
                                  "e\xCC\x81"}});
    const auto font = readPsf(bytes);
    ASSERT_TRUE(font.ok()) << describe(font.error);
    EXPECT_EQ(font.value.width, 6);
    EXPECT_EQ(font.value.height, 12);
    EXPECT_EQ(font.value.glyphCount, 300);
    expectFixtureRows(font.value);
    EXPECT_EQ(font.value.glyphFor(U'\u00E9'), 3);
    EXPECT_EQ(font.value.glyphFor(U'\u20AC'), 3);
    EXPECT_EQ(font.value.glyphFor(U'e'), std::nullopt);
}

TEST(Psf2, GlyphsStartWhereTheHeaderSaysAndWideRowsKeepTheirBytes) {
    // The header is 40 bytes long instead of 32. An 8 x 8 glyph takes 8 bytes, so a reader that
    // assumed 32 would be off by exactly one glyph.
    const auto longer = readPsf(psf2Font(8, 8, 256, {}, false, 40));
    ASSERT_TRUE(longer.ok()) << describe(longer.error);
    expectFixtureRows(longer.value);
    EXPECT_EQ(longer.value.glyphFor(U'A'), 0x41);

    // Nine pixels need two bytes a row. The ninth is the top bit of the second byte, hence 80h.
    const auto wide = readPsf(psf2Font(9, 16, 256, {}));
    ASSERT_TRUE(wide.ok()) << describe(wide.error);
    EXPECT_EQ(wide.value.width, 9);
    EXPECT_EQ(wide.value.rowBytes(), 2);
    EXPECT_EQ(wide.value.bits[wide.value.rowIndex(7, 3) + 1], 0x80);
}

TEST(Psf, RefusesBrokenFiles) {
    auto cutGlyphs = psf1Font(14, 0x02, {});
    // The 4 header bytes and 100 of the 256 glyphs remain.
    cutGlyphs.resize(4 + 100 * 14);
    auto cutTable = psf2Font(8, 8, 256, {{0, "A"}});
    cutTable.resize(cutTable.size() - 1);  // the last glyph's FFh
    // Byte 20 is the low byte of the little-endian glyph size in the PSF 2 header.
    auto badSize = psf2Font(8, 8, 256, {});
    badSize[20] = 9;  // bytes a glyph: not 8 × 1
    // C3h needs a following byte from 80h to BFh, and the bracket is 28h.
    auto badUtf8 = psf2Font(8, 8, 256, {{5, "\xC3("}});
    auto shortHeader = psf2Font(8, 8, 1, {});
    // The magic number survives, so the file is still known as PSF 2, but the header fields from
    // byte 20 on are gone.
    shortHeader.resize(20);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Problem problem;
    } cases[] = {
        {"PSF 1 header cut", {0x36, 0x04, 0x02}, Problem::Truncated},
        {"PSF 2 header cut", shortHeader, Problem::Truncated},
        {"glyphs cut", cutGlyphs, Problem::Truncated},
        {"table cut", cutTable, Problem::Truncated},
        {"glyph size disagrees", badSize, Problem::PsfHeader},
        {"zero height", psf1Font(0, 0, {}), Problem::PsfHeader},
        {"zero width", psf2Font(0, 8, 1, {}, false), Problem::PsfHeader},
        {"header below 32 bytes", psf2Font(8, 8, 1, {}, false, 28), Problem::PsfHeader},
        {"too large", psf2Font(300, 8, 1, {}, false), Problem::FontTooLarge},
        {"broken UTF-8", badUtf8, Problem::UnicodeTable},
        {"no PSF", {'P', 'S', 'F', '2'}, Problem::UnknownFont},
    };
    for (const auto& c : cases) {
        const auto font = readPsf(c.bytes);
        EXPECT_EQ(font.error.problem, c.problem) << c.name << ": " << describe(font.error);
    }
    // For a bad table the error carries the glyph whose entry is broken; for cut glyphs it carries
    // the bytes needed, 3588, and the bytes present, 1404.
    EXPECT_EQ(readPsf(badUtf8).error.a, 5);
    const auto cut = readPsf(cutGlyphs);
    EXPECT_EQ(cut.error.a, 4 + 256 * 14);
    EXPECT_EQ(cut.error.b, 4 + 100 * 14);
}

TEST(Psf2, WriterGivesTheConsoleAFontItTakes) {
    const auto set = test::patternSet(2048);
    const BitmapFont font = fontFromSet(set);
    const auto bytes = writePsf2(font);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 32);
    std::vector<std::uint8_t> expected = {0x72, 0xB5, 0x4A, 0x86};
    // After the magic come version, header size, flags (1 for the table), glyph count, bytes a
    // glyph, height and width.
    for (std::uint32_t v : {0u, 32u, 1u, 256u, 14u, 14u, 8u}) test::appendLe32(expected, v);
    EXPECT_EQ(header, expected);

    const auto back = readPsf(bytes);
    ASSERT_TRUE(back.ok()) << describe(back.error);
    EXPECT_EQ(back.value.glyphCount, 256);
    EXPECT_TRUE(std::equal(font.bits.begin(), font.bits.end(), back.value.bits.begin()));
    // Glyph 128 starts at byte 1792. From there the writer fills up to 256 glyphs with blank ones,
    // and they must not gain names either.
    EXPECT_TRUE(std::all_of(back.value.bits.begin() + 128 * 14, back.value.bits.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(back.value.glyphOf, font.glyphOf);
}

}  // namespace
}  // namespace orb7
