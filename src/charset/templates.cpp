/*
 * Builds the two built-in sets from the glyph table and hands them out as bytes or loads them into
 * an image. The extended set starts as a copy of the standard one, then gets a 14-row block and a
 * text note.
 */
#include "charset/templates.h"

#include <algorithm>
#include <array>

#include "charset/template_glyphs.h"

namespace orb7 {
namespace {

constexpr std::string_view kExtendedNote =
    "Diese Version mit einem 2716 anstatt 2x2708 erfordert eine ge\xE4nderte Belegung des "
    "EPROMS (A10, /CS, /OE)";
// Rows 8 to 13 end at 1024 + 6 * 128 = 1792 = 700h, so the note overwrites no pixels; it must fit
// in the remaining 256 bytes.
constexpr std::size_t kNoteOffset = 0x700;
constexpr int kFullBlockCode = 0x0F;

std::array<std::uint8_t, kNormalSize> buildStandard() {
    std::array<std::uint8_t, kNormalSize> bytes{};
    for (int code = 0; code < kCodeCount; ++code)
        for (int row = 0; row < kNormalRows; ++row)
            bytes[rowOffset(code, row)] =
                kStandardGlyphs[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)];
    return bytes;
}

std::array<std::uint8_t, kExtendedSize> buildExtended() {
    std::array<std::uint8_t, kExtendedSize> bytes{};
    const auto standard = buildStandard();
    std::copy(standard.begin(), standard.end(), bytes.begin());
    // Must follow the copy, which would otherwise put the standard glyph back into rows 0 to 7.
    for (int row = 0; row < kMaxRows; ++row) bytes[rowOffset(kFullBlockCode, row)] = 0xFF;
    std::copy(kExtendedNote.begin(), kExtendedNote.end(), bytes.begin() + kNoteOffset);
    return bytes;
}

}  // namespace

std::span<const std::uint8_t> templateBytes(std::string_view name) {
    // Static storage keeps the returned spans valid after the call.
    static const auto standard = buildStandard();
    static const auto extended = buildExtended();
    if (name == kStandardTemplate) return standard;
    if (name == kExtendedTemplate) return extended;
    return {};
}

bool loadTemplate(CharSetImage& image, std::string_view name) {
    const auto bytes = templateBytes(name);
    if (bytes.empty()) return false;
    clearImage(image);
    std::copy(bytes.begin(), bytes.end(), image.buffer.begin());
    image.size = static_cast<std::uint32_t>(bytes.size());
    image.readOnly = true;
    image.extended = image.size == kExtendedSize;
    image.name = std::string(name);
    return true;
}

}  // namespace orb7
