// The Intel HEX reader on arbitrary text.
#include "formats/intel_hex.h"
#include "records_fuzz.h"

// readIntelHex serves for both passes: on the input, and on the text written from what it
// accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orb7::fuzz::checkRecords(data, size, orb7::readIntelHex,
                             [](std::span<const std::uint8_t> bytes, std::uint32_t address) {
                                 return orb7::writeIntelHex(bytes, address);
                             });
    return 0;
}
