/*
 * Computes a byte sum in two widths and, through zlib, a CRC-32 over the same bytes.
 */
#include "formats/checksums.h"

#include <zlib.h>

#include <algorithm>

namespace orb7 {

Checksums checksums(std::span<const std::uint8_t> bytes) {
    Checksums result;
    for (std::uint8_t b : bytes) result.sum32 += b;
    // 300 bytes of FFh sum to 12AD4h, of which 2AD4h remains here.
    result.sum16 = static_cast<std::uint16_t>(result.sum32 & 0xFFFF);
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib counts in uInt, so very large inputs go in pieces.
    std::size_t done = 0;
    // Empty input skips the loop and keeps zlib's starting value, 0.
    while (done < bytes.size()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, 1u << 30);
        crc = ::crc32(crc, bytes.data() + done, static_cast<uInt>(piece));
        done += piece;
    }
    result.crc32 = static_cast<std::uint32_t>(crc);
    return result;
}

}  // namespace orb7
