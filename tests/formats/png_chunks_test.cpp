// Damaged files and text chunks: what the sheet reader refuses or passes over, alike with
// every PNG codec.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "formats/hex_text.h"
#include "formats/png_fixtures.h"
#include "formats/png_sheet.h"
#include "formats/set_fixtures.h"
#include "formats/set_font.h"

namespace orb7 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 8 bytes of signature, then the IHDR chunk: 12 bytes of length, type and checksum around 13 bytes
// of data, 33 in all. An insert here goes right behind IHDR, and the byte before it is the last of
// IHDR's checksum.
constexpr std::size_t kHeaderEnd = 8 + 12 + 13;
// The key's 16 characters and the closing NUL make sizeof 17; the NUL is used below as the
// separator between key and text.
constexpr char kKey[] = "ORB7 0700h-07FFh";

// A normal set at scale 1, so the image is 128 by 64 pixels and there are no bytes after the rows
// to carry.
Bytes sheet() { return writePngSheet(fontFromSet(test::patternSet(1024)), 1).value; }

// Where the first chunk of the type starts; the encoder decides which chunks come first.
std::size_t chunkAt(const Bytes& png, std::string_view type) {
    // Chunks begin behind the 8-byte signature. The result points at the chunk's length field, so
    // its data starts 8 bytes further. If the type does not occur, the walk ends near the end of
    // the file, so callers ask for types that a sheet has.
    std::size_t pos = 8;
    while (pos + 12 <= png.size() &&
           std::string_view(reinterpret_cast<const char*>(png.data()) + pos + 4, 4) != type)
        pos += 12 + test::readBigEndian(png, pos);
    return pos;
}

// The chunks of a sheet with one changed; the checksum made right again.
Bytes rebuilt(const std::function<void(std::string& type, Bytes& data)>& change) {
    // Takes a sound sheet apart and hands each chunk to change, which looks at the type to pick
    // its own. pngChunk then computes length and checksum anew, so a reader gets past the checksum
    // and meets the altered content itself.
    const Bytes png = sheet();
    std::vector<Bytes> chunks;
    for (std::size_t pos = 8; pos + 12 <= png.size();) {
        const std::uint32_t length = test::readBigEndian(png, pos);
        std::string type(png.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                         png.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        Bytes data(png.begin() + static_cast<std::ptrdiff_t>(pos + 8),
                   png.begin() + static_cast<std::ptrdiff_t>(pos + 8 + length));
        change(type, data);
        chunks.push_back(test::pngChunk(type, data));
        pos += 12 + length;
    }
    return test::pngFile(chunks);
}

// Sheet pixels as a grey image of 8 bits, rows filtered with filter 0.
Bytes blackRows(std::uint32_t rows) {
    // A row is one filter byte and 128 / 8 = 16 bytes of pixels, so 64 rows are 1088 bytes before
    // packing.
    return test::deflated(Bytes(std::size_t{rows} * (1 + 128 / 8), 0));
}

TEST(PngDamage, EveryDamagedFileIsRefusedAsUnreadable) {
    struct Case {
        const char* name;
        Bytes file;
        const char* detail;  // nullptr: the decoder's own words
    } cases[] = {
        {"cut in half",
         [] {
             auto p = sheet();
             p.resize(p.size() / 2);
             return p;
         }(),
         "Datei endet vorzeitig"},
        {"IEND missing",
         [] {
             auto p = sheet();
             // IEND has no data, so its length, type and checksum are the last 12 bytes.
             p.resize(p.size() - 12);
             return p;
         }(),
         "Datei endet vorzeitig"},
        {"not a PNG", test::textBytes("GIF89a"), "keine PNG-Signatur"},
        {"a chunk claiming half a gigabyte",
         [] {
             auto p = sheet();
             // The length field says 20000212h = 536871442 bytes, but a single byte of data
             // follows it. The expected detail is the early end of the file, not a wrong checksum,
             // so the length has to be held against the file size first.
             const Bytes lying = {0x20, 0x00, 0x02, 0x12, 't', 'E', 'X', 't', 'a'};
             p.insert(p.begin() + kHeaderEnd, lying.begin(), lying.end());
             return p;
         }(),
         "Datei endet vorzeitig"},
        {"a byte of IDAT changed",
         [] {
             auto p = sheet();
             // 8 bytes skip the length and type, 2 more the zlib header, so the flipped bit lies
             // in the deflate data. The stored checksum stays as it was and no longer fits.
             p[chunkAt(p, "IDAT") + 8 + 2] ^= 0x10;
             return p;
         }(),
         "Prüfsumme des Chunks IDAT falsch"},
        {"IHDR's checksum wrong",
         [] {
             auto p = sheet();
             p[kHeaderEnd - 1] ^= 1;
             return p;
         }(),
         "Prüfsumme des Chunks IHDR falsch"},
        {"a chunk type of digits",
         [] {
             auto p = sheet();
             // pngChunk supplies a matching checksum, so the type is the one thing wrong.
             const auto chunk = test::pngChunk("12ab", Bytes{});
             p.insert(p.begin() + kHeaderEnd, chunk.begin(), chunk.end());
             return p;
         }(),
         "ungültiger Chunk-Typ"},
        {"IDAT before IHDR",
         test::pngFile({test::pngChunk("IDAT", blackRows(64)),
                        test::pngChunk("IHDR", test::headerData(128, 64, {test::PngColour::Grey})),
                        test::pngChunk("IEND", {})}),
         "IHDR fehlt am Anfang"},
        {"width 0", rebuilt([](std::string& type, Bytes& data) {
             // The first four bytes of IHDR are the width, the next four the height; bytes 8 and 9
             // are bit depth and colour type, which the cases further down change.
             if (type == "IHDR") data[0] = data[1] = data[2] = data[3] = 0;
         }),
         "ungültige Bildgröße"},
        {"deflate data broken, checksum right", rebuilt([](std::string& type, Bytes& data) {
             // FFh cannot begin a zlib stream, whose low four bits must name method 8. The
             // checksum is computed over the new bytes, so the failure comes from unpacking.
             if (type == "IDAT") data.assign(data.size(), 0xFF);
         }),
         nullptr},
        {"too few rows of pixels",
         test::pngFile({test::pngChunk("IHDR", test::headerData(128, 64, {test::PngColour::Grey})),
                        test::pngChunk("IDAT", blackRows(40)), test::pngChunk("IEND", {})}),
         nullptr},
        {"bit depth 3", rebuilt([](std::string& type, Bytes& data) {
             // PNG knows the depths 1, 2, 4, 8 and 16.
             if (type == "IHDR") data[8] = 3;
         }),
         nullptr},
        {"colour type 5", rebuilt([](std::string& type, Bytes& data) {
             // PNG knows the colour types 0, 2, 3, 4 and 6.
             if (type == "IHDR") data[9] = 5;
         }),
         nullptr},
        {"a palette image without its palette", rebuilt([](std::string& type, Bytes& data) {
             // Type 3 looks its colours up in a PLTE chunk, which a grey sheet does not have.
             if (type == "IHDR") data[9] = 3;
         }),
         nullptr},
    };
    for (const auto& c : cases) {
        const auto font = readPngSheet(c.file);
        EXPECT_EQ(font.error.problem, Problem::Png) << c.name << ": " << describe(font.error);
        // Where the wording comes from the decoder it may differ between codecs, so it must merely
        // not be empty.
        if (c.detail)
            EXPECT_EQ(font.error.detail, c.detail) << c.name;
        else
            EXPECT_FALSE(font.error.detail.empty()) << c.name;
    }
}

// Another program may keep the text compressed or as international text; only a text of
// the program's key with the 256 bytes in hexadecimal is taken.
TEST(PngDamage, TakesTheBytesFromAnyTextChunkThatHoldsThem) {
    const auto set = test::patternSet(2048, 3);
    const auto font = fontFromSet(set);
    std::string hex;
    // Two digits a byte: the 256 bytes become 512 digits.
    for (std::uint8_t b : font.extra) hex += hexDigits(b, 2);
    const auto withKey = [](std::string_view rest) {
        Bytes data(kKey, kKey + sizeof kKey);  // the key and its NUL
        data.insert(data.end(), rest.begin(), rest.end());
        return data;
    };
    // The prefix is what stands between the key's NUL and the packed text. For zTXt it is the
    // method byte 0; for iTXt flag 1, method 0, and the NULs that end an empty language and an
    // empty translated key. Such prefixes contain NULs, so they are passed with an explicit
    // length.
    const auto compressed = [&](std::string_view prefix) {
        Bytes data = withKey(prefix);
        const auto packed = test::deflated(test::textBytes(hex));
        data.insert(data.end(), packed.begin(), packed.end());
        return data;
    };
    struct Case {
        const char* name;
        Bytes chunk;
        // With false the sheet must still be read, just without the bytes. Near misses of the 512
        // digits are among these: 510, 513, and 512 of which the first two are no digits.
        bool taken;
    } cases[] = {
        {"tEXt", test::pngChunk("tEXt", withKey(hex)), true},
        {"tEXt in lower case hexadecimal",
         test::pngChunk("tEXt", withKey([&] {
                            std::string lower = hex;
                            for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
                            return lower;
                        }())),
         true},
        {"zTXt", test::pngChunk("zTXt", compressed(std::string_view("\0", 1))), true},
        {"iTXt", test::pngChunk("iTXt", withKey(std::string("\0\0de\0\0", 6) + hex)), true},
        {"iTXt compressed", test::pngChunk("iTXt", compressed(std::string_view("\1\0\0\0", 4))),
         true},
        {"tEXt whose checksum is wrong",
         [&] {
             auto chunk = test::pngChunk("tEXt", withKey(hex));
             // The last byte belongs to the checksum. In a text chunk a wrong one costs the text
             // alone, while in IDAT or IHDR it makes the file unreadable.
             chunk.back() ^= 1;
             return chunk;
         }(),
         false},
        {"255 bytes", test::pngChunk("tEXt", withKey(hex.substr(2))), false},
        {"an odd digit more", test::pngChunk("tEXt", withKey(hex + "0")), false},
        {"not hexadecimal", test::pngChunk("tEXt", withKey("XY" + hex.substr(2))), false},
        {"another key",
         test::pngChunk("tEXt",
                        [&] {
                            // The digits are the right ones here, so the key alone must lead to
                            // the refusal.
                            Bytes data = test::textBytes("Comment");
                            data.push_back(0);
                            data.insert(data.end(), hex.begin(), hex.end());
                            return data;
                        }()),
         false},
        {"zTXt of broken deflate data",
         test::pngChunk("zTXt", withKey(std::string("\0\xFF\xFF\xFF", 4))), false},
    };
    // Written without the extra bytes, so that whatever comes back in extra can stem from the
    // inserted chunk alone.
    const Bytes plain = writePngSheet(
                            [&] {
                                auto f = font;
                                f.extra.clear();
                                return f;
                            }(),
                            1)
                            .value;
    for (const auto& c : cases) {
        // A fresh copy for each case. The insert goes 12 bytes before the end, where IEND starts.
        Bytes png = plain;
        // After IDAT, where programs that keep text often put it.
        png.insert(png.end() - 12, c.chunk.begin(), c.chunk.end());
        const auto back = readPngSheet(png);
        // Holds for the refused chunks too: they must neither fail the file nor touch the pixels.
        ASSERT_TRUE(back.ok()) << c.name << ": " << describe(back.error);
        EXPECT_EQ(back.value.bits, font.bits) << c.name;
        if (c.taken)
            EXPECT_EQ(back.value.extra, font.extra) << c.name;
        else
            EXPECT_TRUE(back.value.extra.empty()) << c.name;
    }
}

}  // namespace
}  // namespace orb7
