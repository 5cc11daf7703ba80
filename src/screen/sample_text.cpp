/*
 * Shows a text in the glyphs of the current set: it is wrapped into lines, each character is
 * mapped to a code, and the code's rows are drawn dot by dot or replaced by a box. Measuring and
 * painting both go through wrapSampleText, so the bounds fit the drawing as long as both get the
 * same text, column count and kind of set.
 */
#include "screen/sample_text.h"

#include <algorithm>
#include <cstddef>

#include "screen/glyph_dots.h"
#include "screen/layout.h"

namespace orb7 {
namespace {

constexpr int kCellWidth = kGlyphColumns * kDotSize;
constexpr char32_t kSpace = U' ';

int lineHeight(bool extended) { return activeRows(extended) * kDotSize; }

// The code being edited comes from the edited rows and not from the buffer, so the text shows
// changes the set does not hold yet. For other codes the rows beyond the active height stay zero.
GlyphRows glyphOf(const SampleText& sample, int code) {
    if (code == sample.currentCode) return sample.rows;
    GlyphRows rows{};
    for (int r = 0; r < activeRows(sample.image.extended); ++r)
        rows[static_cast<std::size_t>(r)] = sample.image.buffer[rowOffset(code, r)];
    return rows;
}

// Rows beyond the active height are not looked at, so bytes there cannot make a glyph count as
// present.
bool allDark(const GlyphRows& rows, bool extended) {
    const auto end = rows.begin() + activeRows(extended);
    return std::all_of(rows.begin(), end, [](std::uint8_t b) { return b == 0; });
}

// The box keeps two pixels from the cell's edge. Its right and bottom are exclusive while the line
// runs through its corner pixels, hence the - 1: in a cell at x = 8 the sides are at 10 and 21.
void drawMissing(Surface& surface, Point origin, bool extended, Rgb colour) {
    const Rect box{origin.x + 2, origin.y + 2, origin.x + kCellWidth - 2,
                   origin.y + lineHeight(extended) - 2};
    const Point corners[] = {{box.left, box.top},
                             {box.right - 1, box.top},
                             {box.right - 1, box.bottom - 1},
                             {box.left, box.bottom - 1},
                             {box.left, box.top}};
    surface.polyline(corners, colour);
}

}  // namespace

std::optional<int> sampleCode(char32_t c) {
    if (c < 0x20 || c > 0x7E) return std::nullopt;
    return static_cast<int>(c);
}

std::vector<std::u32string> wrapSampleText(std::u32string_view text, int columns) {
    // A width of zero would leave no room on any line, and the loop below would never advance.
    columns = std::max(columns, 1);
    const auto width = static_cast<std::size_t>(columns);
    std::vector<std::u32string> lines(1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::u32string& line = lines.back();
        if (text[pos] == kSpace) {
            // A space at the end of a line is where it breaks.
            if (line.size() == width)
                lines.emplace_back();
            else
                line += kSpace;
            ++pos;
            continue;
        }
        const std::size_t end = std::min(text.find(kSpace, pos), text.size());
        const std::size_t word = end - pos;
        if (line.size() + word <= width) {
            line.append(text.substr(pos, word));
            pos = end;
        } else if (!line.empty() && word <= width) {
            // The word goes to the next line; the space before it is where this one broke.
            if (line.back() == kSpace) line.pop_back();
            // `pos` stays at the word, which the next round puts on the empty line. With 4 columns
            // "ab cd" first gives "ab ", loses that space here and ends as "ab" and "cd".
            lines.emplace_back();
        } else {
            // An overlong word first fills what is left of the line: "abcdef" in 4 columns gives
            // "abcd" and "ef". With no room left nothing is copied, and the new line takes the
            // first piece in the next round.
            const std::size_t room = width - line.size();
            line.append(text.substr(pos, room));
            pos += room;
            lines.emplace_back();
        }
    }
    // A space after a full last line has opened a line that nothing followed. An empty text keeps
    // its single line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

Point sampleCellOrigin(int line, int column, bool extended) {
    return {kSampleMargin + kCellWidth * column, kSampleMargin + lineHeight(extended) * line};
}

Rect sampleTextBounds(std::u32string_view text, int columns, bool extended) {
    const auto lines = static_cast<int>(wrapSampleText(text, columns).size());
    // The cell one past the last line and column marks the end of the text. The width follows
    // `columns` even if every line is shorter: 32 columns give 8 + 16 * 32 + 8 = 528 pixels.
    const Point end = sampleCellOrigin(lines, std::max(columns, 1), extended);
    return {0, 0, end.x + kSampleMargin, end.y + kSampleMargin};
}

void paintSampleText(Surface& surface, const Rect& area, const SampleText& sample) {
    const bool extended = sample.image.extended;
    const DisplayMode& mode = sample.mode;
    surface.fillRect(area, mode.backgroundColour());
    // The background is filled even without a set, so the area never keeps old contents.
    if (sample.image.size == 0) return;
    const auto lines = wrapSampleText(sample.text, sample.columns);
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (std::size_t c = 0; c < lines[l].size(); ++c) {
            const Point origin =
                sampleCellOrigin(static_cast<int>(l), static_cast<int>(c), extended);
            const char32_t ch = lines[l][c];
            const auto code = sampleCode(ch);
            const GlyphRows rows = code ? glyphOf(sample, *code) : GlyphRows{};
            // A space is dark by nature and must not turn into a box; any other dark glyph counts
            // as missing.
            if (!code || (ch != kSpace && allDark(rows, extended))) {
                drawMissing(surface, origin, extended, mode.pixelColour());
                continue;
            }
            for (int r = 0; r < activeRows(extended); ++r)
                drawLitDots(surface, origin, r, rows[static_cast<std::size_t>(r)],
                            mode.pixelColour());
        }
}

}  // namespace orb7
