/*
 * Picks the reader for a font by the file's content, after unpacking gzip data; the file's name
 * plays no part.
 */
#include "formats/font_file.h"

#include "formats/bdf.h"
#include "formats/gzip.h"
#include "formats/png_sheet.h"
#include "formats/psf.h"

namespace orb7 {
namespace {

Parsed<BitmapFont> readPlain(std::span<const std::uint8_t> bytes) {
    if (isPsf1(bytes) || isPsf2(bytes)) return readPsf(bytes);
    if (isPng(bytes)) return readPngSheet(bytes);
    if (isBdf(bytes)) return readBdf(bytes);
    Parsed<BitmapFont> result;
    result.error = failure(Problem::UnknownFont);
    return result;
}

}  // namespace

Parsed<BitmapFont> readFont(std::span<const std::uint8_t> bytes) {
    if (!isGzip(bytes)) return readPlain(bytes);
    const auto unpacked = gunzip(bytes);
    // Damaged or oversized gzip data keeps gunzip's own error instead of ending as UnknownFont.
    if (!unpacked.ok()) {
        Parsed<BitmapFont> result;
        result.error = unpacked.error;
        return result;
    }
    // Unpacking happens once, so gzip data within gzip data arrives here still packed.
    return readPlain(unpacked.value);
}

}  // namespace orb7
