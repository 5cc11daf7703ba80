#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charset/image.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "screen/display_mode.h"

namespace orb7 {

// The test text: characters side by side as the ORB7 sets them, each dot 2 screen pixels
// square as in the overview, lines touching, a margin of background around them.
inline constexpr int kSampleMargin = 8;
inline constexpr int kSampleColumns = 32;  // characters a line in the window

// The code a character is shown with: 20h to 7Eh stand for themselves. Anything else (an
// umlaut, a control character) has no code in the set.
std::optional<int> sampleCode(char32_t c);

// Lines of at most `columns` characters, broken at a space where the next word would not
// fit (the space is dropped), inside a word only when it alone is longer than a line.
std::vector<std::u32string> wrapSampleText(std::u32string_view text, int columns);

// Client pixels of a character of line `line` and column `column`.
Point sampleCellOrigin(int line, int column, bool extended);

// The pixels the text needs at `columns` characters a line; one line at least.
Rect sampleTextBounds(std::u32string_view text, int columns, bool extended);

struct SampleText {
    const CharSetImage& image;
    const GlyphRows& rows;  // the current character as edited, shown in its place
    int currentCode;
    const DisplayMode& mode;
    std::u32string_view text;
    int columns = kSampleColumns;
};

// Fills `area` with the background colour and sets the text in it. A character the set lacks
// (no code, or a code whose glyph is all dark but for the space) is a box of 1-pixel lines,
// which no glyph drawn 2 pixels a dot can show.
void paintSampleText(Surface& surface, const Rect& area, const SampleText& sample);

}  // namespace orb7
