#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orb7 {

void appendUtf8(std::vector<std::uint8_t>& out, char32_t c);

// One character from `bytes` at `pos`, which moves past it; nothing for a malformed,
// overlong or cut-off sequence or a surrogate.
std::optional<char32_t> readUtf8(std::span<const std::uint8_t> bytes, std::size_t& pos);

}  // namespace orb7
