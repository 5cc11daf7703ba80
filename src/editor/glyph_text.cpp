/*
 * Converts a character's rows to lines of dots and back. The parser splits the text into lines and
 * hands each to readLine, which fills one row; the first error ends the parse and returns empty
 * rows, so a partly read character does not get out.
 */
#include "editor/glyph_text.h"

#include "screen/layout.h"

namespace orb7 {
namespace {

constexpr char kLit = '#';
constexpr char kDark = '.';

bool readLine(std::string_view line, std::uint8_t& row) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() != static_cast<std::size_t>(kGlyphColumns)) return false;
    row = 0;
    for (int column = 0; column < kGlyphColumns; ++column) {
        const char dot = line[static_cast<std::size_t>(column)];
        if (dot != kLit && dot != kDark) return false;
        if (dot == kLit) row = static_cast<std::uint8_t>(row | (0x80u >> column));
    }
    return true;
}

}  // namespace

std::string glyphText(const GlyphRows& rows, bool extended) {
    std::string text;
    for (int r = 0; r < activeRows(extended); ++r) {
        for (int column = 0; column < kGlyphColumns; ++column)
            text += dotLit(rows[static_cast<std::size_t>(r)], column) ? kLit : kDark;
        text += '\n';
    }
    return text;
}

ParsedGlyph parseGlyphText(std::string_view text, bool extended) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    ParsedGlyph parsed;
    const int rows = activeRows(extended);
    int r = 0;
    // With <=, empty text still counts as one empty line and gives WrongLine. After the last line,
    // start is size + 1, which ends the loop.
    for (std::size_t start = 0; start <= text.size(); ++r) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Checked before the row is indexed, since the text may have more lines than the array has
        // rows.
        if (r >= rows) return {GlyphTextResult::WrongRowCount, {}};
        if (!readLine(text.substr(start, end - start), parsed.rows[static_cast<std::size_t>(r)]))
            return {GlyphTextResult::WrongLine, {}};
        start = end + 1;
    }
    if (r != rows) return {GlyphTextResult::WrongRowCount, {}};
    return parsed;
}

}  // namespace orb7
