/*
 * Cuts an extended set into the images of its two EPROMs and joins two such images again, checking
 * the sizes before a byte is copied.
 */
#include "formats/eprom_halves.h"

#include <algorithm>

#include "charset/image.h"
#include "formats/set_summary.h"

namespace orb7 {

Parsed<EpromHalves> splitSet(std::span<const std::uint8_t> set) {
    Parsed<EpromHalves> result;
    switch (setKind(set.size())) {
        // A size that fits no set takes the error of checkSetSize; a normal set is valid but has
        // no second half to split off.
        case SetKind::NotASet:
            result.error = checkSetSize(set.size());
            return result;
        case SetKind::Normal:
            result.error = failure(Problem::NotExtended);
            return result;
        case SetKind::Extended:
            break;
    }
    result.value.low.assign(set.begin(), set.begin() + kNormalSize);
    result.value.high.assign(set.begin() + kNormalSize, set.end());
    return result;
}

Parsed<std::vector<std::uint8_t>> joinHalves(std::span<const std::uint8_t> low,
                                             std::span<const std::uint8_t> high) {
    Parsed<std::vector<std::uint8_t>> result;
    for (auto half : {low, high}) {
        // The low half is tested first, so if both are wrong its size is the one reported.
        if (half.size() != kNormalSize) {
            result.error = failure(Problem::NotAHalf, static_cast<std::int64_t>(half.size()));
            return result;
        }
    }
    // The high half starts at 1024, right where the low one ends.
    result.value.resize(kExtendedSize);
    std::copy(low.begin(), low.end(), result.value.begin());
    std::copy(high.begin(), high.end(), result.value.begin() + kNormalSize);
    return result;
}

}  // namespace orb7
