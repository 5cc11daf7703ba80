#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orb7 {

inline constexpr int kCodeCount = 128;
inline constexpr int kMaxRows = 14;
inline constexpr int kNormalRows = 8;
inline constexpr std::size_t kBufferSize = 4096;
inline constexpr std::uint32_t kNormalSize = 1024;
inline constexpr std::uint32_t kExtendedSize = 2048;

// Pixel rows 0 to 13 of one character, bit 7 leftmost.
using GlyphRows = std::array<std::uint8_t, kMaxRows>;

// The set being edited: the raw EPROM image and what is known about it.
struct CharSetImage {
    std::array<std::uint8_t, kBufferSize> buffer{};
    std::uint32_t size = 0;  // 0 (no set), 1024 or 2048
    bool readOnly = false;
    bool extended = false;  // shown and edited with 14 rows
    std::string name;       // template name or full path (UTF-8)
    // A commit went into the buffer but could not be written: the set holds work that
    // exists nowhere else.
    bool unwritten = false;
};

// Byte of pixel row `row` (0 to 13) of `code` (0 to 127) in the image.
constexpr std::size_t rowOffset(int code, int row) {
    return row < kNormalRows ? static_cast<std::size_t>(row * 128 + code)
                             : static_cast<std::size_t>(1024 + (row - kNormalRows) * 128 + code);
}

// Rows that take part in display, comparison and saving for the kind of set.
constexpr int activeRows(bool extended) { return extended ? kMaxRows : kNormalRows; }

// Empties the buffer for a set that replaces the one held.
void clearImage(CharSetImage& image);

// 2048 when anything in the second kilobyte is set, else 1024.
std::uint32_t usedSize(const CharSetImage& image);

}  // namespace orb7
