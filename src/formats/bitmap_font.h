#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orb7 {

// The Linux console shows glyph n for U+F000 + n; the exports name every ORB7 code so,
// since codes 00h to 1Fh and 7Fh have no character of their own.
inline constexpr char32_t kDirectGlyphs = 0xF000;

// A bitmap font of equal cells, as read from or written to a font file.
struct BitmapFont {
    int width = 0;
    int height = 0;
    int glyphCount = 0;
    int ascent = 0;  // rows above the baseline, where the file says
    // glyphCount × height rows of rowBytes() bytes; bit 7 of a row's first byte is its
    // leftmost pixel.
    std::vector<std::uint8_t> bits;
    std::map<char32_t, int> glyphOf;  // character → glyph
    // Bytes 0700h to 07FFh of an extended set, carried by the files exported from one.
    std::vector<std::uint8_t> extra;

    int rowBytes() const { return (width + 7) / 8; }
    std::size_t rowIndex(int glyph, int row) const {
        return (static_cast<std::size_t>(glyph) * static_cast<std::size_t>(height) +
                static_cast<std::size_t>(row)) *
               static_cast<std::size_t>(rowBytes());
    }
    // Empty cells for `count` glyphs of the font's size.
    void allocate(int count) {
        glyphCount = count;
        bits.assign(rowIndex(count, 0), 0);
    }
    // The first glyph named for a character keeps it.
    void name(char32_t character, int glyph) { glyphOf.emplace(character, glyph); }
    // For a font without a character table: glyph n stands for character n.
    void nameByPosition() {
        for (int g = 0; g < glyphCount; ++g) {
            name(static_cast<char32_t>(g), g);
            name(kDirectGlyphs + static_cast<char32_t>(g), g);
        }
    }
    std::optional<int> glyphFor(char32_t character) const {
        const auto it = glyphOf.find(character);
        if (it == glyphOf.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace orb7
