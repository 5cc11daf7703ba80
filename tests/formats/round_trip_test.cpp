// A set written in any of the font formats comes back byte for byte.
#include <gtest/gtest.h>

#include "formats/bdf.h"
#include "formats/font_file.h"
#include "formats/font_import.h"
#include "formats/gzip.h"
#include "formats/png_sheet.h"
#include "formats/psf.h"
#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

struct NamedSet {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Two real templates and two patterns with different seeds, in both set sizes, so that one set
// cannot pass for another.
std::vector<NamedSet> sets() {
    return {{"Vorlage_ZG1", test::templateSet(kStandardTemplate)},
            {"Vorlage_ZG2", test::templateSet(kExtendedTemplate)},
            {"pattern 1K", test::patternSet(1024, 5)},
            {"pattern 2K", test::patternSet(2048, 6)}};
}

// readFont is not told the format and must find it from the bytes; the format argument only labels
// failures. The base is what importFont may fall back on, and fromBase must stay empty even when a
// base is given. The ASSERTs keep the later steps from using a font that was not read.
void expectComesBack(const NamedSet& set, const std::vector<std::uint8_t>& file,
                     std::span<const std::uint8_t> base, const char* format) {
    const auto font = readFont(file);
    ASSERT_TRUE(font.ok()) << set.name << " " << format << ": " << describe(font.error);
    const auto imported = importFont(font.value, {}, base);
    ASSERT_TRUE(imported.ok()) << set.name << " " << format << ": " << describe(imported.error);
    EXPECT_EQ(imported.value.bytes, set.bytes) << set.name << " " << format;
    EXPECT_TRUE(imported.value.fromBase.empty()) << set.name << " " << format;
}

TEST(RoundTrip, PngSheetsAtEveryScale) {
    for (const auto& set : sets())
        for (int scale : {1, 2, 5, kMaxScale}) {
            // The scale is not passed on to the reader, which has to work it out from the sheet.
            const auto png = writePngSheet(fontFromSet(set.bytes), scale);
            ASSERT_TRUE(png.ok()) << describe(png.error);
            expectComesBack(set, png.value, {}, "PNG");
        }
}

TEST(RoundTrip, BdfPlainAndCompressed) {
    for (const auto& set : sets()) {
        const std::string text = writeBdf(fontFromSet(set.bytes), set.name);
        // readFont takes bytes, not text. The same bytes go in packed as well, which shows that
        // readFont unpacks gzip by itself.
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        expectComesBack(set, bytes, {}, "BDF");
        expectComesBack(set, gzip(bytes), {}, "BDF gzip");
    }
}

TEST(RoundTrip, PsfWithTheBytesAfterTheRowsFromTheBase) {
    for (const auto& set : sets()) {
        const auto psf = writePsf2(fontFromSet(set.bytes));
        // A base of other glyphs: only what PSF cannot hold may come from it.
        auto base = test::patternSet(set.bytes.size(), 99);
        // Glyph rows end at 700h = 128 * 14, and a PSF has no place for the bytes behind them. The
        // base gets the right bytes there and foreign ones before, so a glyph row taken from the
        // base would fail the comparison. A 1K set gets no help at all.
        if (set.bytes.size() == 2048)
            std::copy(set.bytes.begin() + 0x700, set.bytes.end(), base.begin() + 0x700);
        expectComesBack(set, psf, base, "PSF");
        expectComesBack(set, gzip(psf), base, "PSF gzip");
    }
}

TEST(RoundTrip, GzipOfGarbageIsRefused) {
    auto packed = gzip(writePsf2(fontFromSet(test::patternSet(1024))));
    // A gzip file ends with 8 bytes of checksum and length, so cutting 10 also removes the last 2
    // bytes of packed data. The error must name gzip and not the font inside.
    packed.resize(packed.size() - 10);
    EXPECT_EQ(readFont(packed).error.problem, Problem::Gzip);
    EXPECT_EQ(readFont(test::textBytes("hello")).error.problem, Problem::UnknownFont);
}

}  // namespace
}  // namespace orb7
