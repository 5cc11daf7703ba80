/*
 * Draws a bitmap font as a 1-bit PNG grid of glyphs and reads such a grid back into a font.
 * writePngSheet paints each dot as a block of scale × scale pixels, adds the font's extra bytes as
 * a hex text and lets encode write the file. readPngSheet checks signature and chunk lengths, gets
 * 8-bit grey from decode, derives the scale from the width and samples the middle of each block.
 * Errors of libpng jump from onError to the setjmp in encode or decode, so both work on buffers
 * that their callers own.
 */
#include "formats/png_sheet.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>
#include <string_view>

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
// The reader finds the extra bytes by comparing this whole key, so a changed key would lose those
// in sheets already written.
constexpr char kExtraKey[] = "ORB7 0700h-07FFh";

// libpng reports through these; the text is kept and the call given up by longjmp.
void onError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng does not allow its error handler to return.
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void flushNothing(png_structp) {}

struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    // pos never passes the size, so the subtraction can't wrap, and png_error does not come back
    // to the copy.
    if (in->bytes.size() - in->pos < length) png_error(png, "Datei endet vorzeitig");
    std::copy_n(in->bytes.begin() + static_cast<std::ptrdiff_t>(in->pos), length, data);
    in->pos += length;
}

// What the writing steps need; prepared before them, so that a longjmp out of libpng skips
// no destructor.
struct SheetImage {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<std::uint8_t> rows;  // 1 bit a pixel
    std::size_t stride = 0;
    // Points to a local of writePngSheet; null means a sheet without a text chunk.
    png_text* text = nullptr;
};

bool encode(png_structp png, png_infop info, const SheetImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, image.width, image.height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Has to come before png_write_info, which writes the texts set so far.
    if (image.text) png_set_text(png, info, image.text, 1);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < image.height; ++y)
        png_write_row(png, image.rows.data() + y * image.stride);
    png_write_end(png, info);
    return true;
}

struct DecodedImage {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // Not an error of libpng: decode returns true with this set, and the caller reports the
    // measures it found.
    bool sizeRefused = false;
    std::vector<std::uint8_t> gray;  // 8 bits a pixel
    std::vector<png_bytep> rowPointers;
    std::vector<std::uint8_t> extra;
};

// libpng takes a chunk into memory at the length the chunk claims, before reading it: every
// claim is checked against the file first.
bool chunksFit(std::span<const std::uint8_t> bytes) {
    // The first chunk follows the 8 signature bytes, which the caller has already checked.
    std::size_t pos = 8;
    while (pos + 12 <= bytes.size()) {
        // 64 bits wide, so that adding a claim near 4 GiB to pos can't wrap.
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) length = length << 8 | bytes[pos + i];
        if (pos + 12 + length > bytes.size()) return false;
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()) + pos + 4, 4) == "IEND")
            return true;
        pos += static_cast<std::size_t>(12 + length);
    }
    // Reached when the chunks run out before an IEND.
    return false;
}

// The width alone fixes the scale. At twice kSheetWidth the scale is 2, so the height must be a
// multiple of 2 * kSheetRows, and that quotient is the glyph height.
bool sheetSize(png_uint_32 width, png_uint_32 height) {
    if (width == 0 || width % kSheetWidth != 0) return false;
    const png_uint_32 scale = width / kSheetWidth;
    return height != 0 && height % (kSheetRows * scale) == 0 &&
           std::uint64_t{width} * height <= kMaxPixels;
}

bool decode(png_structp png, png_infop info, DecodedImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Set before the header is read, so that libpng itself refuses longer sides there.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    if (!sheetSize(image.width, image.height)) {
        image.sizeRefused = true;
        return true;
    }
    // Whatever the file's colour type and depth, these steps aim at one grey byte a pixel; the row
    // size is checked below to confirm it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    if (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR)
        png_set_rgb_to_gray_fixed(png, 1, -1, -1);
    (void)png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != image.width) png_error(png, "unerwartetes Pixelformat");
    image.gray.resize(std::size_t{image.width} * image.height);
    image.rowPointers.resize(image.height);
    for (png_uint_32 y = 0; y < image.height; ++y)
        image.rowPointers[y] = image.gray.data() + std::size_t{y} * image.width;
    png_read_image(png, image.rowPointers.data());
    // Given info, unlike a plain skip to the end, so that texts stored after the pixels are
    // collected too.
    png_read_end(png, info);
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i)
        if (std::string_view(texts[i].key) == kExtraKey &&
            !decodeHexPairs(std::string_view(texts[i].text, texts[i].text_length), image.extra))
            image.extra.clear();
    // Leaves extra either empty or exactly 256 bytes long. A missing or damaged text costs only
    // the extra bytes, not the glyphs.
    if (image.extra.size() != kExtraBytes) image.extra.clear();
    return true;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> bytes) {
    // png_sig_cmp reads eight bytes and gives 0 for a match, so the size is tested first.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

Parsed<std::vector<std::uint8_t>> writePngSheet(const BitmapFont& font, int scale) {
    Parsed<std::vector<std::uint8_t>> result;
    // The loop below reads kCells glyphs, and a glyph row is a single byte, hence at most 8 dots
    // wide.
    if (font.glyphCount < kCells || font.width > kCellWidth || font.height < 1) {
        result.error = failure(Problem::SheetNeedsFont, font.glyphCount, font.width);
        return result;
    }
    // A scale out of range is adjusted, not refused: 0 becomes 1.
    scale = std::clamp(scale, 1, kMaxScale);
    const auto s = static_cast<std::size_t>(scale);
    SheetImage image;
    image.width = static_cast<png_uint_32>(kSheetWidth * scale);
    image.height = static_cast<png_uint_32>(kSheetRows * font.height * scale);
    image.stride = (image.width + 7) / 8;
    // All black; only lit dots are painted, in white.
    image.rows.assign(image.stride * image.height, 0);
    for (int code = 0; code < kCells; ++code) {
        // Glyphs run left to right and then down: the remainder by kSheetColumns picks the column,
        // the quotient the row.
        const std::size_t left = static_cast<std::size_t>(code % kSheetColumns * kCellWidth) * s;
        const std::size_t top = static_cast<std::size_t>(code / kSheetColumns * font.height) * s;
        for (int r = 0; r < font.height; ++r) {
            const std::uint8_t dots = font.bits[font.rowIndex(code, r)];
            for (int bit = 0; bit < kCellWidth; ++bit) {
                if (!(dots & (0x80 >> bit))) continue;
                // At scale 2, dot 3 of row 1 in the first cell covers x 6 to 7 and y 2 to 3; x = 6
                // sets mask 02h in byte 0 of its row.
                for (std::size_t dy = 0; dy < s; ++dy)
                    for (std::size_t dx = 0; dx < s; ++dx) {
                        const std::size_t x = left + static_cast<std::size_t>(bit) * s + dx;
                        const std::size_t y = top + static_cast<std::size_t>(r) * s + dy;
                        image.rows[y * image.stride + x / 8] |=
                            static_cast<std::uint8_t>(0x80 >> (x % 8));
                    }
            }
        }
    }
    // Declared outside the branch below because text.text points into it until the file is
    // written.
    std::string extraHex;
    for (std::uint8_t b : font.extra) appendHexByte(extraHex, b);
    png_text text{};
    if (!font.extra.empty()) {
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        // The field of libpng is not const, though the key is only read.
        text.key = const_cast<char*>(kExtraKey);
        text.text = extraHex.data();
        text.text_length = extraHex.size();
        image.text = &text;
    }

    std::string message;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        result.error = detailFailure(Problem::Png, "libpng startet nicht");
        return result;
    }
    png_set_write_fn(png, &result.value, appendBytes, flushNothing);
    const bool done = encode(png, info, image);
    png_destroy_write_struct(&png, &info);
    if (!done) {
        // Drops the part of the file that was written before the failure.
        result.value.clear();
        result.error = detailFailure(Problem::Png, message);
    }
    return result;
}

Parsed<BitmapFont> readPngSheet(std::span<const std::uint8_t> bytes) {
    Parsed<BitmapFont> result;
    if (!isPng(bytes)) {
        result.error = detailFailure(Problem::Png, "keine PNG-Signatur");
        return result;
    }
    // Must come before libpng sees the bytes, as its allocations follow the claimed lengths.
    if (!chunksFit(bytes)) {
        result.error = detailFailure(Problem::Png, "Datei endet vorzeitig");
        return result;
    }
    std::string message;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        result.error = detailFailure(Problem::Png, "libpng startet nicht");
        return result;
    }
    MemoryInput input{bytes, 0};
    png_set_read_fn(png, &input, readBytes);
    DecodedImage image;
    const bool done = decode(png, info, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) {
        result.error = detailFailure(Problem::Png, message);
        return result;
    }
    if (image.sizeRefused) {
        result.error = failure(Problem::PngSize, image.width, image.height);
        return result;
    }
    // Divides without remainder, since decode let only sizes through that sheetSize accepts.
    const std::size_t scale = image.width / kSheetWidth;
    BitmapFont& font = result.value;
    font.width = kCellWidth;
    font.height = static_cast<int>(image.height / (kSheetRows * scale));
    font.allocate(kCells);
    for (int code = 0; code < kCells; ++code) {
        for (int r = 0; r < font.height; ++r) {
            std::uint8_t dots = 0;
            // Takes the middle line of the dot's block: at scale 3, row 2 of a glyph in the top
            // line covers y 6 to 8 and is read at 7. At scale 1 the offset is 0.
            const std::size_t y =
                (static_cast<std::size_t>(code / kSheetColumns * font.height + r)) * scale +
                scale / 2;
            for (int bit = 0; bit < kCellWidth; ++bit) {
                const std::size_t x =
                    static_cast<std::size_t>(code % kSheetColumns * kCellWidth + bit) * scale +
                    scale / 2;
                // Greys from 128 up count as lit, so a sheet need not be pure black and white.
                if (image.gray[y * image.width + x] >= 128)
                    dots = static_cast<std::uint8_t>(dots | (0x80 >> bit));
            }
            font.bits[font.rowIndex(code, r)] = dots;
        }
    }
    font.nameByPosition();
    font.extra = std::move(image.extra);
    return result;
}

}  // namespace orb7
