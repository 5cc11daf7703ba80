#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace orb7 {

// Everything the readers and writers can refuse. The numbers in FormatError say where and
// what was found; describe() turns them into the message the user reads.
enum class Problem : std::uint8_t {
    None,
    NotASet,         // a: size found
    NotExtended,     // split of a normal set
    NotAHalf,        // a: size found
    RecordSyntax,    // line
    RecordChecksum,  // line
    RecordType,      // line, a: type
    RecordCount,     // line, a: count given, b: data records seen
    AddressTooHigh,  // line
    NoEndRecord,
    AfterEnd,  // line
    Overlap,   // a: address
    Gap,       // a: address
    NoData,
    InputTooLarge,  // a: limit
    Truncated,      // a: bytes needed, b: bytes there
    UnknownFont,
    PsfHeader,     // detail
    UnicodeTable,  // a: glyph
    BdfSyntax,     // line, detail: what was expected
    BdfNoEndchar,  // line of the STARTCHAR
    BdfNoEndfont,
    GlyphOutsideCell,  // detail: glyph name
    FontTooLarge,      // a: width, b: height
    Png,               // detail: libpng's message
    PngSize,           // a: width, b: height
    Gzip,              // detail
    TooWide,           // a: width
    NeedRows,          // a: height
    RowsBeyondFont,    // a: offset + rows, b: height
    BaseMismatch,      // a: base size, b: rows
    SheetNeedsFont,    // a: glyphs, b: width
};

struct FormatError {
    Problem problem = Problem::None;
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::size_t line = 0;
    std::string detail;
};

// A value or the reason there is none.
template <class T>
struct Parsed {
    T value{};
    FormatError error;
    bool ok() const { return error.problem == Problem::None; }
};

inline FormatError failure(Problem problem, std::int64_t a = 0, std::int64_t b = 0) {
    return FormatError{problem, a, b, 0, {}};
}
inline FormatError lineFailure(Problem problem, std::size_t line, std::int64_t a = 0,
                               std::int64_t b = 0) {
    return FormatError{problem, a, b, line, {}};
}
inline FormatError detailFailure(Problem problem, std::string detail, std::size_t line = 0) {
    return FormatError{problem, 0, 0, line, std::move(detail)};
}

// The reason in German, without the file's name.
std::string describe(const FormatError& error);

}  // namespace orb7
