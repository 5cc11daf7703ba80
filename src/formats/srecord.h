#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/format_error.h"
#include "formats/record_image.h"

namespace orb7 {

// Motorola S-records, 16 data bytes a record: S0 header, then S1 records (S19) while the
// addresses fit in 16 bits, S2 or S3 beyond, a record count and the end record. The caller
// keeps address + size within 4 GiB.
std::string writeSRecords(std::span<const std::uint8_t> bytes, std::uint32_t address,
                          std::string_view header);

// Every record's checksum is checked, and a count record against the records before it. The
// file must end in an end record (S7 to S9) or a count record, as srec_cat writes it.
Parsed<LoadedImage> readSRecords(std::span<const std::uint8_t> text);

}  // namespace orb7
