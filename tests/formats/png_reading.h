/*
 * Walks the chunks once, noting their types, the header fields and the texts and gathering the
 * pixel data, then unpacks it and undoes the row filters to get one byte a pixel. The signature
 * and the chunk checksums are not looked at.
 */
#pragma once

// Reads the plain grey PNGs the sheet writer makes, with zlib alone, to check them apart
// from any PNG codec.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/png_fixtures.h"

namespace orb7::test {

struct ReadPng {
    std::uint32_t width = 0, height = 0;
    int depth = 0, colour = -1, interlace = -1;
    std::vector<std::string> chunkTypes;
    std::vector<std::pair<std::string, std::string>> texts;  // tEXt: key, text
    std::vector<std::uint8_t> gray;  // 0 or 255 at depth 1, the byte at depth 8
    // Set at the very end, so after a failure the other fields may be partly filled; at() has no
    // bounds check and needs a successful read.
    bool ok = false;
    std::uint8_t at(std::uint32_t x, std::uint32_t y) const {
        return gray[std::size_t{y} * width + x];
    }
};

// Picks the neighbour closest to a + b - c, ties going to a, then b. For a = 10, b = 20, c = 12
// the estimate is 18, the distances 8, 2 and 6, so b is taken.
inline std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Grey of depth 1 or 8, not interlaced; anything else comes back with ok false.
inline ReadPng readGreyPng(const std::vector<std::uint8_t>& png) {
    ReadPng out;
    std::vector<std::uint8_t> idat;
    for (std::size_t pos = 8; pos + 12 <= png.size();) {
        const std::uint32_t length = readBigEndian(png, pos);
        // A length that runs past the file ends the read before any data is touched.
        if (pos + 12 + length > png.size()) return out;
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        const auto data = png.begin() + static_cast<std::ptrdiff_t>(pos + 8);
        out.chunkTypes.push_back(type);
        if (type == "IHDR") {
            out.width = readBigEndian(png, pos + 8);
            out.height = readBigEndian(png, pos + 12);
            out.depth = data[8];
            out.colour = data[9];
            out.interlace = data[12];
        } else if (type == "IDAT") {
            // Several IDAT chunks form one zlib stream, so they are joined before unpacking.
            idat.insert(idat.end(), data, data + length);
        } else if (type == "tEXt") {
            const std::string all(data, data + length);
            const auto nul = all.find('\0');
            out.texts.emplace_back(all.substr(0, nul), all.substr(nul + 1));
        }
        pos += 12 + length;
    }
    if (out.colour != 0 || (out.depth != 1 && out.depth != 8) || out.interlace != 0) return out;
    // Bits rounded up to whole bytes: 128 pixels of depth 1 take 16. In the raw data a filter byte
    // precedes each row, hence stride + 1.
    const std::size_t stride =
        (std::size_t{out.width} * static_cast<std::size_t>(out.depth) + 7) / 8;
    std::vector<std::uint8_t> raw((stride + 1) * out.height);
    uLongf size = static_cast<uLongf>(raw.size());
    // Too much data fails in uncompress itself, too little shows in the size it reports.
    if (uncompress(raw.data(), &size, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        size != raw.size())
        return out;
    // The row above the first counts as zeros.
    std::vector<std::uint8_t> previous(stride, 0), row(stride);
    out.gray.resize(std::size_t{out.width} * out.height);
    for (std::uint32_t y = 0; y < out.height; ++y) {
        const std::uint8_t* line = &raw[y * (stride + 1)];
        for (std::size_t i = 0; i < stride; ++i) {
            // One byte back is the right neighbour at both depths, as a pixel takes no more than a
            // byte.
            const int a = i > 0 ? row[i - 1] : 0, b = previous[i], c = i > 0 ? previous[i - 1] : 0;
            // Indexed by the filter byte: none, sub, up, average, Paeth. The sum below wraps at
            // 256, as the filters require.
            const int predictors[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
            if (line[0] > 4) return out;
            row[i] = static_cast<std::uint8_t>(line[1 + i] + predictors[line[0]]);
        }
        // At depth 1 the leftmost pixel is the highest bit.
        for (std::uint32_t x = 0; x < out.width; ++x)
            out.gray[std::size_t{y} * out.width + x] =
                out.depth == 8 ? row[x] : (row[x / 8] & (0x80 >> (x % 8)) ? 255 : 0);
        previous = row;
    }
    out.ok = true;
    return out;
}

}  // namespace orb7::test
