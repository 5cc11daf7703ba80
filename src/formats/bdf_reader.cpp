/*
 * Parses the text of a BDF font into a BitmapFont in one pass over its lines. read() handles the
 * outer level: it gives lines outside glyphs to header() and each STARTCHAR to glyph(), which goes
 * on taking lines from the same TextLines until ENDCHAR and lets placeRow() set the pixels.
 * startCell() fixes the cell at the first glyph, so the bounding box, and ascent and descent where
 * given, must come before it. The first error ends the pass.
 */
#include <charconv>
#include <optional>
#include <vector>

#include "formats/bdf.h"
#include "formats/record_image.h"

namespace orb7 {
namespace {

// Largest width and height of a box, and largest FONT_ASCENT, FONT_DESCENT and cell height.
constexpr int kMaxSide = 256;
// Compared with the size of font_.bits, which counts bytes, so the glyphs together may take 64
// MiB.
constexpr std::size_t kMaxBits = 64u << 20;
constexpr std::size_t kExtraBytes = 256;
constexpr std::string_view kExtraProperty = "ORB7_0700";

// The results are views into the line and hold no text of their own. A blank line gives an empty
// list, so callers test for that before they look at the first word.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
        if (pos > start) out.push_back(line.substr(start, pos - start));
    }
    return out;
}

std::optional<int> number(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" is refused by the
    // comparison with the end. A minus sign is accepted, which box offsets need; a plus sign is
    // not.
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// The text after the property's name, without its quotes.
std::string_view propertyText(std::string_view line, std::string_view name) {
    // The search cannot fail, because header() passes a name it took from this same line.
    std::string_view rest = line.substr(line.find(name) + name.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// Size and lower left corner relative to the origin, in the order of the numbers after BBX and
// FONTBOUNDINGBOX.
struct Box {
    int width = 0, height = 0, x = 0, y = 0;
};

std::optional<Box> box(const std::vector<std::string_view>& w) {
    if (w.size() != 5) return std::nullopt;
    const auto a = number(w[1]), b = number(w[2]), c = number(w[3]), d = number(w[4]);
    // Sizes must lie between 0 and the limit, while the offsets may be negative.
    if (!a || !b || !c || !d || *a < 0 || *b < 0 || *a > kMaxSide || *b > kMaxSide)
        return std::nullopt;
    return Box{*a, *b, *c, *d};
}

// Holds the state of one parse. read() moves the font out at the end, so a reader is good for one
// call.
class BdfReader {
  public:
    explicit BdfReader(std::span<const std::uint8_t> text) : lines_(text) {}
    Parsed<BitmapFont> read();

  private:
    FormatError syntax(const char* what) const {
        return detailFailure(Problem::BdfSyntax, what, lines_.number());
    }
    FormatError header(const std::vector<std::string_view>& w, std::string_view line);
    FormatError startCell();
    FormatError glyph(std::string_view name, std::size_t startLine);
    FormatError placeRow(std::string_view digits, const Box& b, int row, std::string_view name);

    TextLines lines_;
    BitmapFont font_;
    std::optional<Box> fontBox_;
    // Empty until a property sets them, so that startCell() can tell a missing value from a zero.
    std::optional<int> ascent_, descent_;
    bool inProperties_ = false;
    // True once font_ has its width, height and ascent, on which the indexing of glyph rows
    // depends.
    bool cellReady_ = false;
    std::vector<std::uint8_t> rowBytes_;
};

FormatError BdfReader::header(const std::vector<std::string_view>& w, std::string_view line) {
    const std::string_view key = w[0];
    // Inside the property block other names are passed over, so a property called like a keyword
    // is not taken for one.
    if (inProperties_) {
        if (key == "ENDPROPERTIES") {
            inProperties_ = false;
        } else if (key == "FONT_ASCENT" || key == "FONT_DESCENT") {
            const auto value = w.size() == 2 ? number(w[1]) : std::nullopt;
            if (!value || *value < 0 || *value > kMaxSide) return syntax("ungültige Zeilenzahl");
            (key == "FONT_ASCENT" ? ascent_ : descent_) = *value;
        } else if (key == kExtraProperty) {
            if (!decodeHexPairs(propertyText(line, key), font_.extra) ||
                font_.extra.size() != kExtraBytes)
                return syntax("ORB7_0700 braucht 256 Bytes in Hexadezimalziffern");
        }
        return {};
    }
    if (key == "FONTBOUNDINGBOX") {
        fontBox_ = box(w);
        if (!fontBox_) return syntax("ungültiges FONTBOUNDINGBOX");
    } else if (key == "STARTPROPERTIES") {
        inProperties_ = true;
    }
    return {};
}

FormatError BdfReader::startCell() {
    if (!fontBox_) return syntax("STARTCHAR vor FONTBOUNDINGBOX");
    // Each value missing from the properties comes from the bounding box: a height of 16 with y at
    // -4 gives ascent 12 and descent 4.
    const int ascent = ascent_.value_or(fontBox_->height + fontBox_->y);
    const int descent = descent_.value_or(-fontBox_->y);
    font_.width = fontBox_->width;
    font_.height = ascent + descent;
    font_.ascent = ascent;
    // The signs are tested as well as the sum, because a box 16 high with y at 4 gives 20 and -4,
    // which add up to a plausible 16.
    if (font_.width < 1 || font_.height < 1 || ascent < 0 || descent < 0)
        return syntax("Schrift ohne Pixel");
    if (font_.height > kMaxSide) return failure(Problem::FontTooLarge, font_.width, font_.height);
    cellReady_ = true;
    return {};
}

FormatError BdfReader::placeRow(std::string_view digits, const Box& b, int row,
                                std::string_view name) {
    // Rows are padded to whole bytes, so a width of 9 needs 2. Longer rows are accepted and the
    // surplus is not looked at.
    const std::size_t needed = static_cast<std::size_t>((b.width + 7) / 8);
    if (!decodeHexPairs(digits, rowBytes_) || rowBytes_.size() < needed)
        return syntax("ungültige BITMAP-Zeile");
    // The box counts upwards from the baseline, the cell downwards from its top. With ascent 12, a
    // box 10 high at y -2 has its upper edge at 8, so its first row is cell row 4.
    const int cellRow = font_.ascent - (b.y + b.height) + row;
    const int cellColumn = b.x - fontBox_->x;
    // The glyph being read is the last one, since glyph() raises the count before any row is
    // placed.
    const std::size_t base = font_.rowIndex(font_.glyphCount - 1, 0);
    for (int i = 0; i < b.width; ++i) {
        // Clear bits are skipped before the bounds are tested, so a box may reach out of the cell
        // as long as none of its set pixels does.
        if (!(rowBytes_[static_cast<std::size_t>(i / 8)] & (0x80 >> (i % 8)))) continue;
        const int column = cellColumn + i;
        if (cellRow < 0 || cellRow >= font_.height || column < 0 || column >= font_.width)
            return detailFailure(Problem::GlyphOutsideCell, std::string(name), lines_.number());
        const std::size_t at =
            base + static_cast<std::size_t>(cellRow * font_.rowBytes() + column / 8);
        // The highest bit is the leftmost pixel: column 10 lies in the row's second byte under the
        // mask 0x20.
        font_.bits[at] = static_cast<std::uint8_t>(font_.bits[at] | (0x80 >> (column % 8)));
    }
    return {};
}

FormatError BdfReader::glyph(std::string_view name, std::size_t startLine) {
    // The start of glyph 1 is also the number of bytes one cell takes.
    const std::size_t cell = font_.rowIndex(1, 0);
    if (font_.bits.size() + cell > kMaxBits)
        return failure(Problem::FontTooLarge, font_.width, font_.height);
    // The whole cell is added blank, so placeRow() has only to set bits, and rows outside the
    // glyph's box stay empty.
    font_.bits.resize(font_.bits.size() + cell, 0);
    const int glyph = font_.glyphCount++;
    std::optional<Box> b;
    std::optional<int> encoding;
    std::string_view line;
    int rows = -1;  // bitmap rows read; -1 before BITMAP
    while (lines_.next(line)) {
        const auto w = words(line);
        if (w.empty()) continue;
        if (w[0] == "ENDCHAR") {
            if (rows >= 0 && b && rows != b->height)
                return syntax("BITMAP hat nicht BBX-Höhe Zeilen");
            if (rows < 0) return syntax("Zeichen ohne BITMAP");
            // A glyph encoded as -1, or with no ENCODING line, keeps its place in the font but
            // gets no character.
            if (encoding && *encoding >= 0) font_.name(static_cast<char32_t>(*encoding), glyph);
            return {};
        }
        // Either word here means ENDCHAR was left out, and the error points to the line where the
        // glyph began.
        if (w[0] == "STARTCHAR" || w[0] == "ENDFONT")
            return lineFailure(Problem::BdfNoEndchar, startLine);
        // After BITMAP the remaining lines up to ENDCHAR count as rows. BITMAP is accepted only
        // after a BBX, so b has a value here.
        if (rows >= 0) {
            if (w.size() != 1 || rows >= b->height) return syntax("ungültige BITMAP-Zeile");
            if (auto e = placeRow(w[0], *b, rows, name); e.problem != Problem::None) return e;
            ++rows;
        } else if (w[0] == "ENCODING") {
            encoding = w.size() >= 2 ? number(w[1]) : std::nullopt;
            if (!encoding) return syntax("ungültiges ENCODING");
        } else if (w[0] == "BBX") {
            b = box(w);
            if (!b) return syntax("ungültiges BBX");
        } else if (w[0] == "BITMAP") {
            if (!b) return syntax("BITMAP vor BBX");
            rows = 0;
        }
    }
    return lineFailure(Problem::BdfNoEndchar, startLine);
}

Parsed<BitmapFont> BdfReader::read() {
    Parsed<BitmapFont> result;
    std::string_view line;
    bool started = false;
    while (lines_.next(line)) {
        const auto w = words(line);
        if (w.empty() || w[0] == "COMMENT") continue;
        if (!started) {
            if (w[0] != "STARTFONT") {
                result.error = syntax("STARTFONT erwartet");
                return result;
            }
            started = true;
            continue;
        }
        if (w[0] == "ENDFONT") {
            // A font without glyphs reaches its end before the cell was worked out; doing it here
            // applies the same header checks.
            if (!cellReady_) result.error = startCell();
            result.value = std::move(font_);
            return result;
        }
        if (w[0] == "STARTCHAR") {
            if (inProperties_) result.error = syntax("ENDPROPERTIES fehlt");
            if (result.ok() && !cellReady_) result.error = startCell();
            if (result.ok()) {
                const std::string_view name = w.size() > 1 ? w[1] : std::string_view("?");
                result.error = glyph(name, lines_.number());
            }
        } else {
            result.error = header(w, line);
        }
        if (!result.ok()) return result;
    }
    // The lines ran out: after STARTFONT the end is missing, otherwise the text held nothing but
    // blank lines and comments.
    result.error = started ? failure(Problem::BdfNoEndfont) : syntax("STARTFONT erwartet");
    return result;
}

}  // namespace

bool isBdf(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kStart = "STARTFONT";
    // Just the first nine bytes are compared, so a match does not mean that readBdf will succeed.
    return bytes.size() >= kStart.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data()), kStart.size()) == kStart;
}

Parsed<BitmapFont> readBdf(std::span<const std::uint8_t> text) { return BdfReader(text).read(); }

}  // namespace orb7
