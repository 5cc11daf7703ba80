/*
 * Reads PSF 1 and PSF 2 console fonts into a BitmapFont and writes PSF 2. readPsf() picks the
 * reader by magic bytes; each reader checks the header, sets the font's width and height, lets
 * takeGlyphs() copy the bitmaps, then names the glyphs from the Unicode table or, without one, by
 * position. That order matters: the glyph size depends on the dimensions, and the table starts
 * where the bitmaps end. Errors travel in the Parsed result.
 */
#include "formats/psf.h"

#include <algorithm>
#include <string>

#include "formats/utf8.h"

namespace orb7 {
namespace {

constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::size_t kPsf1Header = 4;
constexpr std::size_t kPsf2Header = 32;
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint32_t kMaxSide = 256;  // pixels of a cell, either way
constexpr std::uint32_t kMaxGlyphs = 65536;

// The caller makes sure that four bytes exist at `at`. Each byte is widened before its shift,
// since a byte of 80h or more moved up by 24 would not fit a signed int.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void putLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// `needed` is the file length that would have satisfied the read, not the number of bytes lacking.
FormatError truncated(std::size_t needed, std::size_t there) {
    return failure(Problem::Truncated, static_cast<std::int64_t>(needed),
                   static_cast<std::int64_t>(there));
}

// Glyph bitmaps follow the header in the font's own row layout.
FormatError takeGlyphs(BitmapFont& font, std::span<const std::uint8_t> bytes, std::size_t at,
                       std::uint64_t count) {
    // Compared with the file before anything is allocated, so a header claiming more glyphs than
    // the file holds costs no memory. A PSF 1 font of 256 glyphs with 16 one-byte rows takes 4096
    // bytes, so the file needs at least 4100.
    const std::uint64_t size = count * static_cast<std::uint64_t>(font.height) *
                               static_cast<std::uint64_t>(font.rowBytes());
    if (at + size > bytes.size())
        return truncated(static_cast<std::size_t>(at + size), bytes.size());
    // Gives `bits` its size, which both the copy below and the callers' table offset rely on.
    font.allocate(static_cast<int>(count));
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), size, font.bits.begin());
    return {};
}

// The table is a run of little-endian 16-bit values for each glyph, ended by FFFFh. The bytes 41
// 00 FF FF give a glyph the single name U+0041.
FormatError readPsf1Table(BitmapFont& font, std::span<const std::uint8_t> bytes, std::size_t pos) {
    for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
        bool sequences = false;
        for (;;) {
            // The header states no table length, so every value is checked against the end of the
            // file.
            if (pos + 2 > bytes.size()) return truncated(pos + 2, bytes.size());
            const auto value = static_cast<char32_t>(bytes[pos] | bytes[pos + 1] << 8);
            pos += 2;
            if (value == 0xFFFF) break;
            const bool surrogate = value >= 0xD800 && value <= 0xDFFF;  // half of no character
            // FFFEh opens the sequences of this glyph; from there on, values are read but not
            // named until FFFFh.
            if (value == 0xFFFE)
                sequences = true;
            else if (!sequences && !surrogate)
                font.name(value, glyph);
        }
    }
    return {};
}

// As in PSF 1, but with characters in UTF-8, FFh as the end of a glyph and FEh before each
// sequence. Neither byte can occur in UTF-8, so both are tested before decoding; readUtf8() would
// refuse them.
FormatError readPsf2Table(BitmapFont& font, std::span<const std::uint8_t> bytes, std::size_t pos) {
    for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
        bool sequences = false;
        for (;;) {
            if (pos >= bytes.size()) return truncated(pos + 1, bytes.size());
            if (bytes[pos] == 0xFF) {
                ++pos;
                break;
            }
            if (bytes[pos] == 0xFE) {
                sequences = true;
                ++pos;
                continue;
            }
            const auto character = readUtf8(bytes, pos);
            if (!character) {
                // A failed readUtf8() leaves `pos` at the start of the character. With fewer than
                // four bytes left, the longest UTF-8 form, the failure counts as a cut-off file,
                // otherwise as a bad table entry of this glyph.
                if (pos + 4 > bytes.size()) return truncated(pos + 4, bytes.size());
                return failure(Problem::UnicodeTable, glyph);
            }
            if (!sequences) font.name(*character, glyph);
        }
    }
    return {};
}

Parsed<BitmapFont> readPsf1(std::span<const std::uint8_t> bytes) {
    Parsed<BitmapFont> result;
    if (bytes.size() < kPsf1Header) {
        result.error = truncated(kPsf1Header, bytes.size());
        return result;
    }
    const std::uint8_t mode = bytes[2];
    BitmapFont& font = result.value;
    font.width = 8;
    font.height = bytes[3];
    if (font.height == 0) {
        result.error = detailFailure(Problem::PsfHeader, "Glyphen von 0 Zeilen");
        return result;
    }
    // PSF 1 stores no glyph count, only this choice of two.
    const int count = mode & kPsf1Mode512 ? 512 : 256;
    result.error = takeGlyphs(font, bytes, kPsf1Header, static_cast<std::uint64_t>(count));
    if (!result.ok()) return result;
    // Either bit means that a table follows the bitmaps.
    if (mode & (kPsf1HasTable | kPsf1HasSequences))
        result.error = readPsf1Table(font, bytes, kPsf1Header + font.bits.size());
    else
        font.nameByPosition();
    return result;
}

Parsed<BitmapFont> readPsf2(std::span<const std::uint8_t> bytes) {
    Parsed<BitmapFont> result;
    if (bytes.size() < kPsf2Header) {
        result.error = truncated(kPsf2Header, bytes.size());
        return result;
    }
    // Glyphs start at the stated header size, not at 32, so a longer header is skipped over
    // correctly.
    const std::uint32_t headerSize = le32(bytes, 8);
    const std::uint32_t flags = le32(bytes, 12);
    const std::uint32_t count = le32(bytes, 16);
    const std::uint32_t glyphSize = le32(bytes, 20);
    const std::uint32_t height = le32(bytes, 24);
    const std::uint32_t width = le32(bytes, 28);
    const auto bad = [&](const char* what) {
        result.error = detailFailure(Problem::PsfHeader, what);
        return result;
    };
    if (headerSize < kPsf2Header) return bad("Kopf kürzer als 32 Bytes");
    if (width == 0 || height == 0) return bad("Glyphen ohne Pixel");
    // Tested before the casts to int and the multiplication below, which therefore stay within
    // range.
    if (width > kMaxSide || height > kMaxSide) {
        result.error = failure(Problem::FontTooLarge, width, height);
        return result;
    }
    if (count > kMaxGlyphs) return bad("zu viele Glyphen");
    BitmapFont& font = result.value;
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    // The stored size must equal rows times bytes per row, as takeGlyphs() steps by the font's own
    // layout: 24 rows of two bytes need 48.
    if (glyphSize != height * static_cast<std::uint32_t>(font.rowBytes()))
        return bad("Glyphengröße passt nicht zu Höhe und Breite");
    if (headerSize > bytes.size()) {
        result.error = truncated(headerSize, bytes.size());
        return result;
    }
    result.error = takeGlyphs(font, bytes, headerSize, count);
    if (!result.ok()) return result;
    if (flags & kPsf2HasTable)
        result.error = readPsf2Table(font, bytes, headerSize + font.bits.size());
    else
        font.nameByPosition();
    return result;
}

}  // namespace

bool isPsf1(std::span<const std::uint8_t> bytes) {
    // The length test comes first because std::equal reads as many bytes as the magic has.
    return bytes.size() >= 2 && std::equal(kPsf1Magic, kPsf1Magic + 2, bytes.begin());
}

bool isPsf2(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::equal(kPsf2Magic, kPsf2Magic + 4, bytes.begin());
}

Parsed<BitmapFont> readPsf(std::span<const std::uint8_t> bytes) {
    if (isPsf2(bytes)) return readPsf2(bytes);
    if (isPsf1(bytes)) return readPsf1(bytes);
    Parsed<BitmapFont> result;
    result.error = failure(Problem::UnknownFont);
    return result;
}

std::vector<std::uint8_t> writePsf2(const BitmapFont& font) {
    // 128 glyphs become 256 and 300 become 512; a font of more than 512 keeps its own count.
    const int count = font.glyphCount <= 256 ? 256 : std::max(font.glyphCount, 512);
    const auto glyphSize = static_cast<std::uint32_t>(font.height * font.rowBytes());
    std::vector<std::uint8_t> out(kPsf2Magic, kPsf2Magic + 4);
    // With the magic, these seven fields fill the 32 header bytes, in the order in which
    // readPsf2() fetches them from offset 8 on.
    putLe32(out, 0);  // version
    putLe32(out, static_cast<std::uint32_t>(kPsf2Header));
    putLe32(out, kPsf2HasTable);
    putLe32(out, static_cast<std::uint32_t>(count));
    putLe32(out, glyphSize);
    putLe32(out, static_cast<std::uint32_t>(font.height));
    putLe32(out, static_cast<std::uint32_t>(font.width));
    out.insert(out.end(), font.bits.begin(), font.bits.end());
    out.resize(out.size() + static_cast<std::size_t>(count - font.glyphCount) * glyphSize, 0);

    // The font maps characters to glyphs, but the table runs in glyph order, so the map is
    // inverted first. Entries pointing outside the glyphs written are dropped.
    std::vector<std::vector<char32_t>> names(static_cast<std::size_t>(count));
    for (const auto& [character, glyph] : font.glyphOf)
        if (glyph >= 0 && glyph < count)
            names[static_cast<std::size_t>(glyph)].push_back(character);
    for (const auto& characters : names) {
        for (char32_t c : characters) appendUtf8(out, c);
        // Unnamed and padding glyphs get their end mark too; a reader finds a glyph's entry only
        // by counting these.
        out.push_back(0xFF);
    }
    return out;
}

}  // namespace orb7
