#pragma once

#include <cstdint>
#include <span>

namespace orb7 {

struct Checksums {
    std::uint16_t sum16 = 0;  // the byte sum as EPROM programmers show it
    std::uint32_t sum32 = 0;  // the same sum, 32 bits wide
    std::uint32_t crc32 = 0;  // CRC-32 as zip, PNG and srec_cat compute it
};

Checksums checksums(std::span<const std::uint8_t> bytes);

}  // namespace orb7
