#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

inline constexpr std::size_t kMaxUnpacked = 64u << 20;

bool isGzip(std::span<const std::uint8_t> bytes);

// The contents of a gzip file (all its members), at most `limit` bytes.
Parsed<std::vector<std::uint8_t>> gunzip(std::span<const std::uint8_t> bytes,
                                         std::size_t limit = kMaxUnpacked);

// A gzip file without name or time stamp, so the same input gives the same bytes.
std::vector<std::uint8_t> gzip(std::span<const std::uint8_t> bytes);

}  // namespace orb7
