/*
 * Encodes and decodes single characters as UTF-8, as the PSF 2 Unicode table needs them.
 * readUtf8() moves `pos` only on success, so a caller can judge a failure from where the character
 * began.
 */
#include "formats/utf8.h"

namespace orb7 {

void appendUtf8(std::vector<std::uint8_t>& out, char32_t c) {
    const auto byte = [&](char32_t v) { out.push_back(static_cast<std::uint8_t>(v)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then twice six.
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::optional<char32_t> readUtf8(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    if (pos >= bytes.size()) return std::nullopt;
    const std::uint8_t lead = bytes[pos];
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // `least` is the smallest value that needs this length; C0 80 decodes to 0, below 80h, and
        // is refused as overlong.
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, which reads `extra` bytes beyond the lead.
    if (bytes.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const std::uint8_t next = bytes[pos + static_cast<std::size_t>(i)];
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace orb7
