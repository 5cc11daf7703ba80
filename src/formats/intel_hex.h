#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formats/format_error.h"
#include "formats/record_image.h"

namespace orb7 {

// Intel HEX, 16 data bytes a record, from `address` on; extended linear address records
// where the data passes 64K. The caller keeps address + size within 4 GiB.
std::string writeIntelHex(std::span<const std::uint8_t> bytes, std::uint32_t address);

// Every record's checksum is checked; the end-of-file record must close the file.
Parsed<LoadedImage> readIntelHex(std::span<const std::uint8_t> text);

}  // namespace orb7
