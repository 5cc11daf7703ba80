#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charset/templates.h"

namespace orb7::test {

// A set in which every byte differs from its neighbours, bytes 0700h on included, so that a
// byte put in the wrong place or lost shows.
inline std::vector<std::uint8_t> patternSet(std::size_t size, std::uint8_t seed = 1) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = 0x9E3779B9u * (seed + 1u);
    for (auto& b : bytes) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

inline std::vector<std::uint8_t> templateSet(std::string_view name) {
    const auto bytes = templateBytes(name);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string bytesText(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace orb7::test
