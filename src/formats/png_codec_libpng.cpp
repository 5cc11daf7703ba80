/*
 * Encodes a 1-bit image to PNG in memory and decodes a PNG to 8-bit grey, both through libpng.
 * encodePng and decodePng own the libpng structs, the message and the buffers, and lend them to
 * encode and decode, which hold the setjmp. When libpng fails there, onError stores the text and
 * jumps back, the helper returns false and its caller turns the message into the error.
 */
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>

#include "formats/png_codec.h"

namespace orb7 {
namespace {

// libpng reports through these; the text is kept and the call given up by longjmp.
void onError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that its error handler does not return; the jump lands at the setjmp of
    // encode or decode.
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// appendBytes has already put everything into the vector, so there is nothing to flush.
void flushNothing(png_structp) {}

struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    // png_error does not return, so the copy is reached only with enough bytes left.
    if (in->bytes.size() - in->pos < length) png_error(png, "Datei endet vorzeitig");
    std::copy_n(in->bytes.begin() + static_cast<std::ptrdiff_t>(in->pos), length, data);
    in->pos += length;
}

// The steps between setjmp and the longjmp out of libpng create nothing with a destructor.
bool encode(png_structp png, png_infop info, const BitImage& image) {
    // Gives 0 when first called and 1 when onError jumps back here.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, image.width, image.height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // rows must hold height * stride() bytes. A set bit is white there and in 1-bit grey PNG, so
    // rows go out unchanged.
    for (png_uint_32 y = 0; y < image.height; ++y)
        png_write_row(png, image.rows.data() + y * image.stride());
    png_write_end(png, info);
    return true;
}

// Lives in decodePng, so a jump out of decode leaves its buffers to be freed there as usual.
struct Decoding {
    std::uint64_t maxPixels = 0;
    GrayImage image;
    std::vector<png_bytep> rowPointers;
};

bool decode(png_structp png, png_infop info, Decoding& decoding) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    GrayImage& image = decoding.image;
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    // Multiplied in 64 bits and tested before the pixel buffer is sized.
    if (std::uint64_t{image.width} * image.height > decoding.maxPixels)
        png_error(png, "Bild zu groß");
    // Expanding brings palettes and low depths to 8 bits and may turn transparency into alpha,
    // which is stripped again below.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    if (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR)
        png_set_rgb_to_gray_fixed(png, 1, -1, -1);
    (void)png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the update the row size reflects the conversions, so one byte a pixel proves that the
    // rows fit the buffer.
    if (png_get_rowbytes(png, info) != image.width) png_error(png, "unerwartetes Pixelformat");
    image.pixels.resize(std::size_t{image.width} * image.height);
    decoding.rowPointers.resize(image.height);
    // The pointers lead into image.pixels, which must not be resized from here on.
    for (png_uint_32 y = 0; y < image.height; ++y)
        decoding.rowPointers[y] = image.pixels.data() + std::size_t{y} * image.width;
    png_read_image(png, decoding.rowPointers.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

Parsed<std::vector<std::uint8_t>> encodePng(const BitImage& image) {
    Parsed<std::vector<std::uint8_t>> result;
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
    // Done before the outcome is looked at, so that success and failure both free the structs.
    png_destroy_write_struct(&png, &info);
    if (!done) {
        // appendBytes may have stored part of a file before the failure.
        result.value.clear();
        result.error = detailFailure(Problem::Png, message);
    }
    return result;
}

Parsed<GrayImage> decodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
    Parsed<GrayImage> result;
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
    Decoding decoding{maxPixels, {}, {}};
    const bool done = decode(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) {
        result.error = detailFailure(Problem::Png, message);
        return result;
    }
    result.value = std::move(decoding.image);
    return result;
}

}  // namespace orb7
