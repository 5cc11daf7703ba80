// The S-record reader on arbitrary text.
#include "formats/srecord.h"
#include "records_fuzz.h"

// Hands checkRecords both directions of the format, the reader and a writer with the fixed name
// "fuzz", and returns 0 whatever the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orb7::fuzz::checkRecords(data, size, orb7::readSRecords,
                             [](std::span<const std::uint8_t> bytes, std::uint32_t address) {
                                 return orb7::writeSRecords(bytes, address, "fuzz");
                             });
    return 0;
}
