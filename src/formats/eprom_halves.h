#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

// The two 1K EPROMs of an extended set: 0000h to 03FFh holds rows 0 to 7, 0400h to 07FFh
// rows 8 to 13 and the bytes after them.
struct EpromHalves {
    std::vector<std::uint8_t> low;
    std::vector<std::uint8_t> high;
};

Parsed<EpromHalves> splitSet(std::span<const std::uint8_t> set);

Parsed<std::vector<std::uint8_t>> joinHalves(std::span<const std::uint8_t> low,
                                             std::span<const std::uint8_t> high);

}  // namespace orb7
