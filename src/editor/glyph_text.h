#pragma once

#include <string>
#include <string_view>

#include "charset/image.h"

namespace orb7 {

// A character as text, for the clipboard: one line a row, "#" for a lit dot and "." for a
// dark one, eight to a line, as many lines as the kind of set uses, each ending in "\n".
std::string glyphText(const GlyphRows& rows, bool extended);

enum class GlyphTextResult {
    Read,
    WrongRowCount,  // not as many lines as the set has rows
    WrongLine,      // a line that is not eight of "#" and "."
};

struct ParsedGlyph {
    GlyphTextResult result = GlyphTextResult::Read;
    GlyphRows rows{};  // the rows read, when `result` is Read; rows the set does not use are 0
};

// Reads the text form back. Lines may end in "\r\n" as well as "\n", and the last line may
// end in a line break or not.
ParsedGlyph parseGlyphText(std::string_view text, bool extended);

}  // namespace orb7
