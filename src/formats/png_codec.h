#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

// Pixels into and out of PNG by the system's own means: libpng on Linux
// (png_codec_libpng.cpp), Windows' imaging component on Windows (png_codec_wic.cpp). The
// file's structure, its text chunks and the sheet itself are handled alike everywhere, by
// png_chunks.cpp and png_sheet.cpp.

// 8 bits a pixel, row after row, 0 black to 255 white.
struct GrayImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// 1 bit a pixel, rows of (width + 7) / 8 bytes, bit 7 leftmost, set for white.
struct BitImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rows;
    std::size_t stride() const { return (std::size_t{width} + 7) / 8; }
};

// A grey PNG holding just the image, 1 bit deep where the system's encoder takes that.
Parsed<std::vector<std::uint8_t>> encodePng(const BitImage& image);

// Any PNG as grey, colours weighted as libpng weighs them, alpha ignored. An image of more
// than `maxPixels` is refused, behind the sheet's own check of the size in the header.
Parsed<GrayImage> decodePng(std::span<const std::uint8_t> png, std::uint64_t maxPixels);

}  // namespace orb7
