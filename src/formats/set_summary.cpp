/*
 * Tells the kind of a character set from its byte count alone and lists its blank codes.
 */
#include "formats/set_summary.h"

#include "charset/image.h"

namespace orb7 {

SetKind setKind(std::size_t size) {
    if (size == kNormalSize) return SetKind::Normal;
    if (size == kExtendedSize) return SetKind::Extended;
    return SetKind::NotASet;
}

FormatError checkSetSize(std::size_t size) {
    if (setKind(size) != SetKind::NotASet) return {};
    return failure(Problem::NotASet, static_cast<std::int64_t>(size));
}

std::vector<int> emptyCodes(std::span<const std::uint8_t> set) {
    std::vector<int> codes;
    const SetKind kind = setKind(set.size());
    // A wrong size gives the same empty list as a set without blank codes; checkSetSize() tells
    // them apart.
    if (kind == SetKind::NotASet) return codes;
    const int rows = activeRows(kind == SetKind::Extended);
    for (int code = 0; code < kCodeCount; ++code) {
        bool empty = true;
        // Stops at the first lit row.
        for (int row = 0; row < rows && empty; ++row) empty = set[rowOffset(code, row)] == 0;
        if (empty) codes.push_back(code);
    }
    return codes;
}

}  // namespace orb7
