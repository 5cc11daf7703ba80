/*
 * Makes RGB and all-black PNGs in memory with libpng, for tests that need images the sheet writer
 * did not make; a failed write gives an empty vector.
 */
#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

namespace orb7::test {

// An 8-bit RGB PNG written by libpng's simplified API, as another program would write it.
inline std::vector<std::uint8_t> rgbPng(std::uint32_t width, std::uint32_t height,
                                        const std::vector<std::uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // Without a buffer libpng just reports the size needed; the second call fills the buffer and
    // sets size to the bytes written.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

inline std::vector<std::uint8_t> blackPng(std::uint32_t width, std::uint32_t height) {
    return rgbPng(width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 3, 0));
}

}  // namespace orb7::test
