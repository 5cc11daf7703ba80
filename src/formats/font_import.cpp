/*
 * Builds a character set by laying a font's glyphs over a base set. importRows settles the number
 * of rows, and that decides the kind of set; importFont then copies the base and overwrites the
 * rows of the codes the font has. Codes it lacks keep the base's pixels and are listed in
 * fromBase.
 */
#include "formats/font_import.h"

#include <algorithm>
#include <optional>

#include "charset/image.h"
#include "charset/templates.h"

namespace orb7 {
namespace {

constexpr std::size_t kExtraStart = 0x700;

// The direct name wins: code 41h tries U+F041, then U+0041. Codes outside 20h to 7Eh have only the
// direct name.
std::optional<int> glyphForCode(const BitmapFont& font, int code) {
    if (auto glyph = font.glyphFor(kDirectGlyphs + static_cast<char32_t>(code))) return glyph;
    if (code >= 0x20 && code <= 0x7E) return font.glyphFor(static_cast<char32_t>(code));
    return std::nullopt;
}

}  // namespace

Parsed<int> importRows(const BitmapFont& font, const ImportOptions& options) {
    Parsed<int> result;
    if (font.width > 8) {
        result.error = failure(Problem::TooWide, font.width);
        return result;
    }
    int rows = options.rows;
    if (rows == 0) {
        if (font.height != kNormalRows && font.height != kMaxRows) {
            result.error = failure(Problem::NeedRows, font.height);
            return result;
        }
        rows = font.height;
    }
    // Height 16 with 14 rows allows offsets 0 to 2; offset 3 would reach row 17.
    if (options.offset < 0 || options.offset + rows > font.height) {
        result.error = failure(Problem::RowsBeyondFont, options.offset + rows, font.height);
        return result;
    }
    result.value = rows;
    return result;
}

Parsed<ImportedSet> importFont(const BitmapFont& font, const ImportOptions& options,
                               std::span<const std::uint8_t> base) {
    Parsed<ImportedSet> result;
    const auto rows = importRows(font, options);
    if (!rows.ok()) {
        result.error = rows.error;
        return result;
    }
    const bool extended = rows.value == kMaxRows;
    // The template can only be chosen once the rows are known. A base from the caller has to match
    // them: 1024 bytes do not go with 14 rows.
    if (base.empty()) base = templateBytes(extended ? kExtendedTemplate : kStandardTemplate);
    const std::uint32_t size = extended ? kExtendedSize : kNormalSize;
    if (base.size() != size) {
        result.error =
            failure(Problem::BaseMismatch, static_cast<std::int64_t>(base.size()), rows.value);
        return result;
    }
    ImportedSet& set = result.value;
    set.bytes.assign(base.begin(), base.end());
    for (int code = 0; code < kCodeCount; ++code) {
        const auto glyph = glyphForCode(font, code);
        // The character table may name a glyph outside the font, which counts as lacking.
        if (!glyph || *glyph < 0 || *glyph >= font.glyphCount) {
            set.fromBase.push_back(code);
            continue;
        }
        // A row is one byte in the set, which is why importRows refuses widths over 8.
        for (int row = 0; row < rows.value; ++row)
            set.bytes[rowOffset(code, row)] =
                font.bits[font.rowIndex(*glyph, options.offset + row)];
    }
    // Only an extra part of exactly 2048 - 1792 = 256 bytes is taken; otherwise the base's bytes
    // stay.
    if (extended && font.extra.size() == size - kExtraStart)
        std::copy(font.extra.begin(), font.extra.end(), set.bytes.begin() + kExtraStart);
    return result;
}

}  // namespace orb7
