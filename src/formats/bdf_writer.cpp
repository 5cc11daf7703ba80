/*
 * Turns a BitmapFont into the text of a BDF font, one string built from top to bottom. writeBdf
 * first splits the height at the baseline and finds the character that encodes each glyph. It then
 * gathers the properties in a list, because their count has to stand before them, and appends
 * header, properties and glyphs in the order the format demands. The font is only read, and its
 * bits must hold glyphCount × height rows, since they are indexed without a check.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "formats/bdf.h"
#include "formats/record_image.h"

namespace orb7 {
namespace {

// The FONT and SIZE lines in writeBdf spell out 75 as text, so the two have to change together
// with this value.
constexpr int kResolution = 75;

// A family name fit for the XLFD name and a property: letters, digits and underscores.
std::string familyWord(std::string_view family) {
    std::string out;
    for (char c : family) {
        // Hyphens have to go because they separate the fields of the XLFD name. The test is per
        // byte, so a UTF-8 letter of two bytes becomes two underscores.
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        out += plain ? c : '_';
    }
    return out.empty() ? std::string("orb7") : out;
}

std::string glyphName(char32_t c) {
    std::string hex;
    appendHexByte(hex, static_cast<std::uint8_t>(c >> 16));
    appendHexByte(hex, static_cast<std::uint8_t>(c >> 8));
    appendHexByte(hex, static_cast<std::uint8_t>(c));
    // Six digits are built and the leading two dropped up to U+FFFF: U+0041 gives "uni0041",
    // U+10348 gives "u010348".
    return c <= 0xFFFF ? "uni" + hex.substr(2) : "u" + hex;
}

}  // namespace

std::string writeBdf(const BitmapFont& font, std::string_view familyName) {
    const std::string family = familyWord(familyName);
    // An ascent of 0 or beyond the height counts as not given, which puts the baseline under the
    // last row. Height 16 with ascent 12 gives descent 4 and a box that starts at -4.
    const int ascent = font.ascent > 0 && font.ascent <= font.height ? font.ascent : font.height;
    const int descent = font.height - ascent;
    const std::string h = std::to_string(font.height);
    const std::string w = std::to_string(font.width);
    const std::string fbb = w + ' ' + h + " 0 " + std::to_string(-descent);

    // The lowest character that names a glyph encodes it.
    std::vector<char32_t> encoding(static_cast<std::size_t>(font.glyphCount),
                                   std::numeric_limits<char32_t>::max());
    // Entries that point outside the font are skipped. A glyph named by both U+F041 and U+0041 is
    // encoded as 65, and one without a name keeps the maximum as its mark.
    for (const auto& [character, glyph] : font.glyphOf)
        if (glyph >= 0 && glyph < font.glyphCount)
            encoding[static_cast<std::size_t>(glyph)] =
                std::min(encoding[static_cast<std::size_t>(glyph)], character);

    // POINT_SIZE and AVERAGE_WIDTH count in tenths: a cell of 8 × 14 gives 140 and 80.
    std::vector<std::string> properties = {
        "FOUNDRY \"orb7\"",
        "FAMILY_NAME \"" + family + "\"",
        "WEIGHT_NAME \"Medium\"",
        "SLANT \"R\"",
        "SETWIDTH_NAME \"Normal\"",
        "ADD_STYLE_NAME \"\"",
        "PIXEL_SIZE " + h,
        "POINT_SIZE " + std::to_string(font.height * 10),
        "RESOLUTION_X " + std::to_string(kResolution),
        "RESOLUTION_Y " + std::to_string(kResolution),
        "SPACING \"C\"",
        "AVERAGE_WIDTH " + std::to_string(font.width * 10),
        "CHARSET_REGISTRY \"ISO10646\"",
        "CHARSET_ENCODING \"1\"",
        "FONT_ASCENT " + std::to_string(ascent),
        "FONT_DESCENT " + std::to_string(descent),
    };
    // The bytes become one quoted string of two digits each, so 256 bytes take 512 digits.
    if (!font.extra.empty()) {
        std::string hex;
        for (std::uint8_t b : font.extra) appendHexByte(hex, b);
        properties.push_back("ORB7_0700 \"" + hex + "\"");
    }

    std::string out = "STARTFONT 2.1\n";
    out += "FONT -orb7-" + family + "-Medium-R-Normal--" + h + "-" +
           std::to_string(font.height * 10) + "-75-75-C-" + std::to_string(font.width * 10) +
           "-ISO10646-1\n";
    out += "SIZE " + h + " 75 75\n";
    out += "FONTBOUNDINGBOX " + fbb + "\n";
    out += "STARTPROPERTIES " + std::to_string(properties.size()) + "\n";
    for (const auto& p : properties) out += p + "\n";
    out += "ENDPROPERTIES\n";
    out += "CHARS " + std::to_string(font.glyphCount) + "\n";
    // SWIDTH is in thousandths of the font size. Adding half the height rounds to the nearest: 9 ×
    // 14 gives 9007 / 14 = 643, where plain division gives 642. The height must not be 0 here.
    const int swidth = (font.width * 1000 + font.height / 2) / font.height;
    for (int g = 0; g < font.glyphCount; ++g) {
        const char32_t c = encoding[static_cast<std::size_t>(g)];
        const bool named = c != std::numeric_limits<char32_t>::max();
        out += "STARTCHAR " + (named ? glyphName(c) : "glyph" + std::to_string(g)) + "\n";
        // BDF marks a glyph without a code by -1.
        out += "ENCODING " + (named ? std::to_string(c) : std::string("-1")) + "\n";
        out += "SWIDTH " + std::to_string(swidth) + " 0\n";
        out += "DWIDTH " + w + " 0\n";
        out += "BBX " + fbb + "\nBITMAP\n";
        for (int r = 0; r < font.height; ++r) {
            // The rows already have BDF's layout, padded to whole bytes with the leftmost pixel in
            // bit 7, so they go out unchanged; a width of 9 takes four digits.
            const std::size_t at = font.rowIndex(g, r);
            for (int i = 0; i < font.rowBytes(); ++i)
                appendHexByte(out, font.bits[at + static_cast<std::size_t>(i)]);
            out += '\n';
        }
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return out;
}

}  // namespace orb7
