/*
 * Walks the chunks of a PNG held in memory without decoding its pixels, and splices a text chunk
 * into a finished file. outlinePng tests each claimed length against the bytes left before it
 * looks inside the chunk, takes the size from the first chunk and offers the later intact ones to
 * readText. readText picks out the text kinds and sends compressed ones through inflateText, which
 * caps the output. insertText builds its chunk with the same checksum function that the walk
 * verifies with.
 */
#include "formats/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace orb7 {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 4 + 4 + 4 bytes, so IHDR with its 13 data bytes fills 25.
constexpr std::size_t kFrame = 12;  // length, type and checksum around a chunk's data
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint32_t kMaxSide = 0x7FFFFFFF;
// Far beyond any text the program writes; a longer one is not the program's.
constexpr std::size_t kMaxText = 64 * 1024;

// The caller makes sure that four bytes follow `at`. Bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Covers type and data but not the length field, so callers start four bytes into the chunk.
std::uint32_t checksum(std::span<const std::uint8_t> typeAndData) {
    return static_cast<std::uint32_t>(
        ::crc32_z(::crc32(0L, Z_NULL, 0), typeAndData.data(), typeAndData.size()));
}

bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<std::string> inflateText(std::string_view data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // The spare byte lets a text of exactly 65536 bytes pass, while a longer one either fills
    // 65537 or keeps inflate from reaching its end.
    std::string out(kMaxText + 1, '\0');
    // zlib declares its input pointer non-const but only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Input and output are complete, so one call must finish the stream. Cut off, corrupt or
    // overlong data gives a code other than Z_STREAM_END.
    const int code = inflate(&stream, Z_FINISH);
    const auto size = stream.total_out;
    // Runs before the result is judged, so that the refusing path frees zlib's state too.
    inflateEnd(&stream);
    if (code != Z_STREAM_END || size > kMaxText) return std::nullopt;
    out.resize(size);
    return out;
}

// Skips a field ended by NUL.
bool skipField(std::string_view& rest) {
    // Without a NUL the view is left as it was.
    const auto end = rest.find('\0');
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
    return true;
}

// The three kinds of text chunk: tEXt plain, zTXt compressed, iTXt either.
std::optional<PngText> readText(std::string_view type, std::string_view data) {
    if (type != "tEXt" && type != "zTXt" && type != "iTXt") return std::nullopt;
    const auto keyEnd = data.find('\0');
    // A text chunk needs a key of at least one character and the NUL behind it.
    if (keyEnd == 0 || keyEnd == std::string_view::npos) return std::nullopt;
    PngText text{std::string(data.substr(0, keyEnd)), {}};
    std::string_view rest = data.substr(keyEnd + 1);
    bool compressed = type == "zTXt";
    if (type == "iTXt") {
        if (rest.size() < 2) return std::nullopt;
        // The first byte is the compression flag, the second the method, which matters only when
        // the flag is set.
        compressed = rest[0] != 0;
        if (compressed && rest[1] != 0) return std::nullopt;
        rest.remove_prefix(2);
        if (!skipField(rest) || !skipField(rest)) return std::nullopt;  // language, translation
    } else if (compressed) {
        if (rest.empty() || rest[0] != 0) return std::nullopt;  // method 0, deflate
        rest.remove_prefix(1);
    }
    if (!compressed) {
        // Plain text is held to the same limit as inflated text.
        if (rest.size() > kMaxText) return std::nullopt;
        text.text = rest;
        return text;
    }
    auto inflated = inflateText(rest);
    if (!inflated) return std::nullopt;
    text.text = std::move(*inflated);
    return text;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

Parsed<PngOutline> outlinePng(std::span<const std::uint8_t> bytes) {
    Parsed<PngOutline> result;
    // Returns a copy of the result with the error set. Its value keeps what the walk gathered so
    // far, so the error alone tells a refused file.
    const auto refuse = [&result](std::string detail) {
        result.error = detailFailure(Problem::Png, std::move(detail));
        return result;
    };
    if (!isPng(bytes)) return refuse("keine PNG-Signatur");
    std::size_t pos = kSignature.size();
    for (bool first = true;; first = false) {
        // pos stays within the file, so the subtraction can't wrap. A file without IEND ends here,
        // with too few bytes left for another frame.
        if (bytes.size() - pos < kFrame) return refuse("Datei endet vorzeitig");
        const std::size_t length = bigEndian(bytes, pos);
        // Compared by subtraction, so a huge claimed length can't overflow a sum. With 25 bytes
        // left a chunk may claim 13 at most.
        if (length > bytes.size() - pos - kFrame) return refuse("Datei endet vorzeitig");
        const auto typeBytes = bytes.subspan(pos + 4, 4);
        if (!std::all_of(typeBytes.begin(), typeBytes.end(), isLetter))
            return refuse("ungültiger Chunk-Typ");
        const std::string_view type(reinterpret_cast<const char*>(typeBytes.data()), 4);
        const auto data = bytes.subspan(pos + 8, length);
        const bool intact =
            checksum(bytes.subspan(pos + 4, 4 + length)) == bigEndian(bytes, pos + 8 + length);
        // Bit 5 makes a letter lower case, which marks an ancillary chunk: 'I' is 49h and
        // critical, 't' is 74h and is not.
        const bool critical = (typeBytes[0] & 0x20) == 0;
        if (!intact && critical)
            return refuse("Prüfsumme des Chunks " + std::string(type) + " falsch");
        if (first) {
            if (type != "IHDR" || length != kHeaderLength) return refuse("IHDR fehlt am Anfang");
            result.value.width = bigEndian(data, 0);
            result.value.height = bigEndian(data, 4);
            if (result.value.width == 0 || result.value.height == 0 ||
                result.value.width > kMaxSide || result.value.height > kMaxSide)
                return refuse("ungültige Bildgröße");
        } else if (type == "IEND") {
            // The one successful way out; bytes after IEND are not looked at.
            return result;
        } else if (intact) {
            const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
            // Other chunk types and malformed texts both come back empty and are passed over.
            if (auto found = readText(type, text)) result.value.texts.push_back(std::move(*found));
        }
        pos += kFrame + length;
    }
}

bool insertText(std::vector<std::uint8_t>& png, const PngText& text) {
    // 8 + 12 + 13 = 33, the offset of the first byte after IHDR.
    constexpr std::size_t kAfterHeader = kSignature.size() + kFrame + kHeaderLength;
    // The size test comes first, as the tests after it read up to byte 15.
    if (png.size() < kAfterHeader || !isPng(png) || bigEndian(png, 8) != kHeaderLength ||
        !std::equal(png.begin() + 12, png.begin() + 16, "IHDR"))
        return false;
    std::vector<std::uint8_t> chunk;
    // Counts key, NUL and text only: key "A" with text "xyz" gives 5.
    appendBigEndian(chunk, static_cast<std::uint32_t>(text.key.size() + 1 + text.text.size()));
    chunk.insert(chunk.end(), {'t', 'E', 'X', 't'});
    chunk.insert(chunk.end(), text.key.begin(), text.key.end());
    chunk.push_back(0);
    chunk.insert(chunk.end(), text.text.begin(), text.text.end());
    appendBigEndian(chunk, checksum(std::span(chunk).subspan(4)));
    png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
    return true;
}

}  // namespace orb7
