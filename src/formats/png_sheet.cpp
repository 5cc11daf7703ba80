#include "formats/png_sheet.h"

#include <algorithm>
#include <string>

#include "formats/png_chunks.h"
#include "formats/png_codec.h"
#include "formats/record_image.h"

namespace orb7 {
namespace {

constexpr int kCells = kSheetColumns * kSheetRows;
constexpr int kCellWidth = 8;
constexpr int kSheetWidth = kSheetColumns * kCellWidth;
constexpr std::uint32_t kMaxSide = 16384;
// Room for the largest sheet written, 2048 × 1792 pixels, and not much more.
constexpr std::uint64_t kMaxPixels = 4u << 20;
constexpr std::size_t kExtraBytes = 256;
constexpr char kExtraKey[] = "ORB7 0700h-07FFh";

bool sheetSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || width > kMaxSide || width % kSheetWidth != 0) return false;
    const std::uint32_t scale = width / kSheetWidth;
    return height != 0 && height <= kMaxSide && height % (kSheetRows * scale) == 0 &&
           std::uint64_t{width} * height <= kMaxPixels;
}

BitImage drawSheet(const BitmapFont& font, std::size_t scale) {
    BitImage image;
    image.width = static_cast<std::uint32_t>(kSheetWidth * scale);
    image.height =
        static_cast<std::uint32_t>(kSheetRows * static_cast<std::size_t>(font.height) * scale);
    const std::size_t stride = image.stride();
    image.rows.assign(stride * image.height, 0);
    for (int code = 0; code < kCells; ++code) {
        const std::size_t left =
            static_cast<std::size_t>(code % kSheetColumns * kCellWidth) * scale;
        const std::size_t top =
            static_cast<std::size_t>(code / kSheetColumns * font.height) * scale;
        for (int r = 0; r < font.height; ++r) {
            const std::uint8_t dots = font.bits[font.rowIndex(code, r)];
            for (int bit = 0; bit < kCellWidth; ++bit) {
                if (!(dots & (0x80 >> bit))) continue;
                for (std::size_t dy = 0; dy < scale; ++dy)
                    for (std::size_t dx = 0; dx < scale; ++dx) {
                        const std::size_t x = left + static_cast<std::size_t>(bit) * scale + dx;
                        const std::size_t y = top + static_cast<std::size_t>(r) * scale + dy;
                        image.rows[y * stride + x / 8] |=
                            static_cast<std::uint8_t>(0x80 >> (x % 8));
                    }
            }
        }
    }
    return image;
}

// The first text of the program's key that holds the 256 bytes; none for anything else.
std::vector<std::uint8_t> extraBytes(const std::vector<PngText>& texts) {
    for (const PngText& text : texts) {
        std::vector<std::uint8_t> bytes;
        if (text.key == kExtraKey && decodeHexPairs(text.text, bytes) &&
            bytes.size() == kExtraBytes)
            return bytes;
    }
    return {};
}

}  // namespace

Parsed<std::vector<std::uint8_t>> writePngSheet(const BitmapFont& font, int scale) {
    Parsed<std::vector<std::uint8_t>> result;
    if (font.glyphCount < kCells || font.width > kCellWidth || font.height < 1) {
        result.error = failure(Problem::SheetNeedsFont, font.glyphCount, font.width);
        return result;
    }
    scale = std::clamp(scale, 1, kMaxScale);
    result = encodePng(drawSheet(font, static_cast<std::size_t>(scale)));
    if (!result.ok() || font.extra.empty()) return result;
    PngText text{kExtraKey, {}};
    for (std::uint8_t b : font.extra) appendHexByte(text.text, b);
    if (!insertText(result.value, text)) {
        result.value.clear();
        result.error = detailFailure(Problem::Png, "der Kodierer schrieb kein IHDR");
    }
    return result;
}

Parsed<BitmapFont> readPngSheet(std::span<const std::uint8_t> bytes) {
    Parsed<BitmapFont> result;
    const auto outline = outlinePng(bytes);
    if (!outline.ok()) {
        result.error = outline.error;
        return result;
    }
    if (!sheetSize(outline.value.width, outline.value.height)) {
        result.error = failure(Problem::PngSize, outline.value.width, outline.value.height);
        return result;
    }
    const auto image = decodePng(bytes, kMaxPixels);
    if (!image.ok()) {
        result.error = image.error;
        return result;
    }
    if (image.value.width != outline.value.width || image.value.height != outline.value.height ||
        image.value.pixels.size() != std::size_t{image.value.width} * image.value.height) {
        result.error = detailFailure(Problem::Png, "der Dekodierer lieferte ein anderes Bild");
        return result;
    }
    const GrayImage& gray = image.value;
    const std::size_t scale = gray.width / kSheetWidth;
    BitmapFont& font = result.value;
    font.width = kCellWidth;
    font.height = static_cast<int>(gray.height / (kSheetRows * scale));
    font.allocate(kCells);
    for (int code = 0; code < kCells; ++code) {
        for (int r = 0; r < font.height; ++r) {
            std::uint8_t dots = 0;
            const std::size_t y =
                (static_cast<std::size_t>(code / kSheetColumns * font.height + r)) * scale +
                scale / 2;
            for (int bit = 0; bit < kCellWidth; ++bit) {
                const std::size_t x =
                    static_cast<std::size_t>(code % kSheetColumns * kCellWidth + bit) * scale +
                    scale / 2;
                if (gray.pixels[y * gray.width + x] >= 128)
                    dots = static_cast<std::uint8_t>(dots | (0x80 >> bit));
            }
            font.bits[font.rowIndex(code, r)] = dots;
        }
    }
    font.nameByPosition();
    font.extra = extraBytes(outline.value.texts);
    return result;
}

}  // namespace orb7
