#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orb7::test {

// Row `row` of glyph `glyph` in the fixture fonts: different for neighbouring glyphs and
// rows, and only in the font's `width` leftmost pixels.
inline std::uint8_t fixtureRow(int glyph, int row, int width = 8) {
    const auto value = static_cast<std::uint8_t>(glyph * 37 + row * 11 + 5);
    return static_cast<std::uint8_t>(value & (0xFF << (8 - (width < 8 ? width : 8))));
}

inline void appendLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Glyph bitmaps of fixture rows; a second byte a row, its leftmost bit lit, for wider fonts.
inline void appendGlyphs(std::vector<std::uint8_t>& out, int width, int height, int count) {
    for (int g = 0; g < count; ++g)
        for (int r = 0; r < height; ++r) {
            out.push_back(fixtureRow(g, r, width));
            for (int extra = 8; extra < width; extra += 8) out.push_back(0x80);
        }
}

// A PSF 1 file of 256 (or with mode bit 0, 512) glyphs; `entries` are the 16-bit values of
// each glyph's table entry, without the closing FFFFh, which is added for every glyph.
inline std::vector<std::uint8_t> psf1Font(
    int height, std::uint8_t mode, const std::map<int, std::vector<std::uint16_t>>& entries) {
    const int count = (mode & 1) ? 512 : 256;
    std::vector<std::uint8_t> out = {0x36, 0x04, mode, static_cast<std::uint8_t>(height)};
    appendGlyphs(out, 8, height, count);
    if (mode & 0x06) {
        for (int g = 0; g < count; ++g) {
            if (auto it = entries.find(g); it != entries.end())
                for (std::uint16_t v : it->second) {
                    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
                    out.push_back(static_cast<std::uint8_t>(v >> 8));
                }
            out.push_back(0xFF);
            out.push_back(0xFF);
        }
    }
    return out;
}

// A PSF 2 file; `entries` are the raw UTF-8 table bytes of each glyph without the closing
// FFh. No table at all when `withTable` is false.
inline std::vector<std::uint8_t> psf2Font(int width, int height, int count,
                                          const std::map<int, std::string>& entries,
                                          bool withTable = true, std::uint32_t headerSize = 32) {
    const int rowBytes = (width + 7) / 8;
    std::vector<std::uint8_t> out = {0x72, 0xB5, 0x4A, 0x86};
    appendLe32(out, 0);
    appendLe32(out, headerSize);
    appendLe32(out, withTable ? 1 : 0);
    appendLe32(out, static_cast<std::uint32_t>(count));
    appendLe32(out, static_cast<std::uint32_t>(height * rowBytes));
    appendLe32(out, static_cast<std::uint32_t>(height));
    appendLe32(out, static_cast<std::uint32_t>(width));
    out.resize(headerSize, 0xEE);  // whatever a longer header holds
    appendGlyphs(out, width, height, count);
    if (withTable) {
        for (int g = 0; g < count; ++g) {
            if (auto it = entries.find(g); it != entries.end())
                out.insert(out.end(), it->second.begin(), it->second.end());
            out.push_back(0xFF);
        }
    }
    return out;
}

}  // namespace orb7::test
