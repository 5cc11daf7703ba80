// The PSF reader (gzip too) on arbitrary bytes; what it accepts is written and read again.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/bitmap_font.h"
#include "formats/font_import.h"
#include "formats/gzip.h"
#include "formats/psf.h"
#include "fuzz_checks.h"

using orb7::fuzz::fail;

namespace {

// Run on the font as read and again on the one read back, so that both meet the same rules before
// they are compared.
void checkFont(const orb7::BitmapFont& font, std::size_t size) {
    if (font.width < 1 || font.height < 1) fail("empty cell accepted", size);
    if (font.bits.size() != font.rowIndex(font.glyphCount, 0)) fail("bitmap size wrong", size);
    // Valid glyph numbers run from 0 to glyphCount - 1; a font without glyphs may therefore have
    // no names.
    for (const auto& [character, glyph] : font.glyphOf)
        if (glyph < 0 || glyph >= font.glyphCount) fail("name of a glyph that is not there", size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (orb7::isGzip(bytes)) {
        auto unpacked = orb7::gunzip(bytes, 1u << 20);
        if (!unpacked.ok()) return 0;
        // The unpacked bytes take the place of the input, but size in the messages stays that of
        // the packed data.
        bytes = std::move(unpacked.value);
    }
    const auto font = orb7::readPsf(bytes);
    // Glyph bits may remain in a refused result only if a problem is named with them.
    if (!font.ok()) {
        if (!font.value.bits.empty() && font.error.problem == orb7::Problem::None)
            fail("no error given", size);
        return 0;
    }
    checkFont(font.value, size);

    // The copy is written as PSF2 whichever PSF version was read.
    const auto again = orb7::readPsf(orb7::writePsf2(font.value));
    if (!again.ok()) fail("written font refused", size);
    checkFont(again.value, size);
    if (again.value.width != font.value.width || again.value.height != font.value.height)
        fail("cell changed", size);
    if (!std::equal(font.value.bits.begin(), font.value.bits.end(), again.value.bits.begin()))
        fail("glyphs changed", size);
    if (again.value.glyphOf != font.value.glyphOf) fail("names changed", size);

    orb7::ImportOptions options;
    // Heights 8 and 14 keep the default row option; any other, such as 16, asks for 8 rows.
    if (font.value.height != 8 && font.value.height != 14) options.rows = 8;
    const auto set = orb7::importFont(font.value, options, {});
    if (set.ok() && set.value.bytes.size() != 1024 && set.value.bytes.size() != 2048)
        fail("import gave no set", size);
    // An 8 by 16 cell has to be importable, while one 9 wide or 7 high may be refused.
    if (font.value.width <= 8 && font.value.height >= 8 && !set.ok()) fail("import refused", size);
    return 0;
}
