#pragma once

#include <cstdint>
#include <string>

#include "formats/format_error.h"
#include "formats/record_image.h"
#include "fuzz_checks.h"

namespace orb7::fuzz {

// A reader of record files on arbitrary text: what it accepts, written again at the same
// address, reads back to the same bytes.
template <class Read, class Write>
void checkRecords(const std::uint8_t* data, std::size_t size, Read read, Write write) {
    const auto image = read(std::span<const std::uint8_t>(data, size));
    if (!image.ok()) {
        if (!image.value.bytes.empty()) fail("bytes left behind an error", size);
        return;
    }
    if (image.value.bytes.empty()) fail("no data accepted", size);
    if (image.value.address + std::uint64_t{image.value.bytes.size()} > (std::uint64_t{1} << 32))
        fail("data beyond 4 GiB", size);
    const std::string text = write(image.value.bytes, image.value.address);
    const auto again = read(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!again.ok()) fail("written records refused", size);
    if (again.value.address != image.value.address || again.value.bytes != image.value.bytes)
        fail("records changed", size);
}

}  // namespace orb7::fuzz
