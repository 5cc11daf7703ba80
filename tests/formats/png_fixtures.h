#pragma once

// PNG files put together here with zlib alone, as other programs write them: independent of
// the sheet code and of whichever PNG codec the system has.

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace orb7::test {

inline void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline std::uint32_t readBigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Length, type, data and checksum.
inline std::vector<std::uint8_t> pngChunk(std::string_view type,
                                          std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    appendBigEndian(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

inline std::vector<std::uint8_t> deflated(std::span<const std::uint8_t> bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// The signature and the chunks one after the other.
inline std::vector<std::uint8_t> pngFile(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& chunk : chunks) png.insert(png.end(), chunk.begin(), chunk.end());
    return png;
}

enum class PngColour : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

inline int channels(PngColour colour) {
    switch (colour) {
        case PngColour::Rgb:
            return 3;
        case PngColour::GreyAlpha:
            return 2;
        case PngColour::Rgba:
            return 4;
        default:
            return 1;
    }
}

struct PngLayout {
    PngColour colour = PngColour::Rgb;
    int depth = 8;
    bool interlaced = false;
};

inline std::vector<std::uint8_t> headerData(std::uint32_t width, std::uint32_t height,
                                            PngLayout layout) {
    std::vector<std::uint8_t> data;
    appendBigEndian(data, width);
    appendBigEndian(data, height);
    data.insert(data.end(),
                {static_cast<std::uint8_t>(layout.depth), static_cast<std::uint8_t>(layout.colour),
                 0, 0, static_cast<std::uint8_t>(layout.interlaced ? 1 : 0)});
    return data;
}

// Channel `c` of pixel (x, y) at the layout's depth; for a palette the index.
using PngSample = std::function<std::uint32_t(std::uint32_t x, std::uint32_t y, int c)>;

// The filtered (filter 0) scanlines, by Adam7 passes when interlaced.
inline std::vector<std::uint8_t> scanlines(std::uint32_t width, std::uint32_t height,
                                           PngLayout layout, const PngSample& sample) {
    struct Pass {
        std::uint32_t x0, y0, dx, dy;
    };
    const std::vector<Pass> passes =
        layout.interlaced
            ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
            : std::vector<Pass>{{0, 0, 1, 1}};
    std::vector<std::uint8_t> raw;
    for (const Pass& p : passes) {
        for (std::uint32_t y = p.y0; y < height; y += p.dy) {
            if (p.x0 >= width) break;
            raw.push_back(0);
            std::uint32_t bits = 0;
            int used = 0;
            for (std::uint32_t x = p.x0; x < width; x += p.dx)
                for (int c = 0; c < channels(layout.colour); ++c) {
                    const std::uint32_t v = sample(x, y, c);
                    if (layout.depth == 16) {
                        raw.push_back(static_cast<std::uint8_t>(v >> 8));
                        raw.push_back(static_cast<std::uint8_t>(v));
                        continue;
                    }
                    bits = bits << layout.depth | v;
                    used += layout.depth;
                    if (used == 8)
                        raw.push_back(static_cast<std::uint8_t>(bits)), bits = 0, used = 0;
                }
            if (used > 0) raw.push_back(static_cast<std::uint8_t>(bits << (8 - used)));
        }
    }
    return raw;
}

// A whole file: IHDR, the palette (RGB triples) if given, `before` as it stands, IDAT, IEND.
inline std::vector<std::uint8_t> encodedPng(std::uint32_t width, std::uint32_t height,
                                            PngLayout layout, const PngSample& sample,
                                            const std::vector<std::uint8_t>& palette = {},
                                            const std::vector<std::uint8_t>& before = {}) {
    std::vector<std::vector<std::uint8_t>> chunks = {
        pngChunk("IHDR", headerData(width, height, layout))};
    if (!palette.empty()) chunks.push_back(pngChunk("PLTE", palette));
    chunks.push_back(before);
    chunks.push_back(pngChunk("IDAT", deflated(scanlines(width, height, layout, sample))));
    chunks.push_back(pngChunk("IEND", {}));
    return pngFile(chunks);
}

// 8-bit RGB, three bytes a pixel row after row.
inline std::vector<std::uint8_t> rgbPng(std::uint32_t width, std::uint32_t height,
                                        const std::vector<std::uint8_t>& rgb) {
    return encodedPng(width, height, {}, [&](std::uint32_t x, std::uint32_t y, int c) {
        return rgb[(std::size_t{y} * width + x) * 3 + static_cast<std::size_t>(c)];
    });
}

inline std::vector<std::uint8_t> blackPng(std::uint32_t width, std::uint32_t height) {
    return rgbPng(width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 3, 0));
}

}  // namespace orb7::test
