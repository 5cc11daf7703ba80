/*
 * Builds a bitmap font from the bytes of a character set, copying each code's rows and naming its
 * glyph along the way.
 */
#include "formats/set_font.h"

#include "charset/image.h"

namespace orb7 {

namespace {
// The templates draw their letters in rows 0 to 6 and the descenders in row 7.
constexpr int kBaselineRows = 7;
constexpr std::size_t kExtraStart = 0x700;
}  // namespace

BitmapFont fontFromSet(std::span<const std::uint8_t> set) {
    // Any other size is treated as a normal set, so the caller checks it beforehand.
    const bool extended = set.size() == kExtendedSize;
    BitmapFont font;
    font.width = 8;
    font.height = activeRows(extended);
    font.ascent = kBaselineRows;
    // Takes only the glyph count, so width and height are set first.
    font.allocate(kCodeCount);
    for (int code = 0; code < kCodeCount; ++code) {
        for (int row = 0; row < font.height; ++row)
            font.bits[font.rowIndex(code, row)] = set[rowOffset(code, row)];
        if (code >= 0x20 && code <= 0x7E) font.name(static_cast<char32_t>(code), code);
        font.name(kDirectGlyphs + static_cast<char32_t>(code), code);
    }
    if (extended) font.extra.assign(set.begin() + kExtraStart, set.end());
    return font;
}

}  // namespace orb7
