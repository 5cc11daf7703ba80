// The PNG sheet reader on arbitrary bytes; a sheet it accepts is written and read again.
#include <cstdint>

#include "formats/png_sheet.h"
#include "fuzz_checks.h"

using orb7::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto font = orb7::readPngSheet({data, size});
    if (!font.ok()) return 0;
    const auto& f = font.value;
    if (f.glyphCount != 128 || f.width != 8 || f.height < 1) fail("not a sheet of 128 cells", size);
    if (f.bits.size() != f.rowIndex(128, 0)) fail("bitmap size wrong", size);
    if (f.height > 64) return 0;  // a sheet that tall takes long to write and proves nothing more
    const auto png = orb7::writePngSheet(f, 1);
    if (!png.ok()) fail("sheet not written", size);
    const auto again = orb7::readPngSheet(png.value);
    if (!again.ok()) fail("written sheet refused", size);
    if (again.value.bits != f.bits || again.value.extra != f.extra) fail("sheet changed", size);
    return 0;
}
