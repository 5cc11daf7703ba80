#include "photo/bmp_file.h"

#include <limits>

#include "platform/safe_file.h"
#include "platform/utf8_path.h"

namespace orb7 {
namespace {

constexpr std::uint32_t kBmpHeaderSize = 54;  // file header 14, info header 40
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3500;

// Bytes of one pixel row: three per pixel, padded to a multiple of four.
constexpr std::uint64_t bmpRowSize(int width) {
    return (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
}

// Little-endian whatever the host is.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

}  // namespace

std::optional<std::uint32_t> bmpFileSize(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const std::uint64_t size =
        kBmpHeaderSize + bmpRowSize(width) * static_cast<std::uint64_t>(height);
    if (size > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(size);
}

std::vector<std::uint8_t> encodeBmp(const Raster& raster) {
    const auto fileSize = bmpFileSize(raster.width(), raster.height());
    if (!fileSize) return {};

    std::vector<std::uint8_t> out;
    out.reserve(*fileSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, *fileSize);
    put16(out, 0);
    put16(out, 0);
    put32(out, kBmpHeaderSize);  // no colour table at 24 bits

    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(raster.width()));
    put32(out, static_cast<std::uint32_t>(raster.height()));  // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, 0);  // image size, optional without compression
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0);
    put32(out, 0);

    const std::size_t padding = static_cast<std::size_t>(bmpRowSize(raster.width())) -
                                static_cast<std::size_t>(raster.width()) * 3;
    for (int y = raster.height() - 1; y >= 0; --y) {
        for (int x = 0; x < raster.width(); ++x) {
            const Rgb p = raster.pixel(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

bool writeBmp(Desktop& desktop, const std::string& path, const Rect& area) {
    if (path.empty()) return false;
    const auto captured = desktop.captureClient(area);
    // A picture of another size than asked for would not be the area the user sees.
    if (!captured || captured->width() != area.width() || captured->height() != area.height())
        return false;
    const auto bytes = encodeBmp(*captured);
    if (bytes.empty()) return false;
    return replaceFile(pathFromUtf8(path), bytes);
}

}  // namespace orb7
