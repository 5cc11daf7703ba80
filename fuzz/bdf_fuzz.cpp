// The BDF reader on arbitrary text; what it accepts is written and read again.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/bdf.h"
#include "fuzz_checks.h"

using orb7::fuzz::fail;

// A refused text is a normal result and returns 0; only accepted fonts are held to the checks and
// the write-and-read round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto font = orb7::readBdf({data, size});
    if (!font.ok()) return 0;
    const auto& f = font.value;
    // Both ends are allowed for the ascent: a cell 16 rows high may have any ascent from 0 to 16.
    if (f.width < 1 || f.height < 1 || f.ascent < 0 || f.ascent > f.height)
        fail("impossible cell accepted", size);
    // Row 0 of glyph number glyphCount lies one past the last glyph, so its index is the length
    // the bitmap must have.
    if (f.bits.size() != f.rowIndex(f.glyphCount, 0)) fail("bitmap size wrong", size);
    if (!f.extra.empty() && f.extra.size() != 256) fail("odd ORB7 bytes", size);

    const std::string text = orb7::writeBdf(f, "fuzz");
    const auto again =
        orb7::readBdf({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!again.ok()) fail("written font refused", size);
    if (again.value.width != f.width || again.value.height != f.height) fail("cell changed", size);
    if (again.value.bits != f.bits) fail("glyphs changed", size);
    if (again.value.extra != f.extra) fail("ORB7 bytes changed", size);
    for (const auto& [character, glyph] : again.value.glyphOf)
        if (f.glyphFor(character) != glyph) fail("a name moved to another glyph", size);
    return 0;
}
