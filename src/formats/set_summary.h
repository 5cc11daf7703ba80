#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

enum class SetKind { NotASet, Normal, Extended };

SetKind setKind(std::size_t size);

// NotASet with the size found, for whatever is neither 1024 nor 2048 bytes.
FormatError checkSetSize(std::size_t size);

// Codes whose rows (8 of a normal set, 14 of an extended one) are all dark.
std::vector<int> emptyCodes(std::span<const std::uint8_t> set);

}  // namespace orb7
