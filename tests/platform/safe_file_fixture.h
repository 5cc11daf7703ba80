#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

namespace orb7::test {

// The bytes a file holds before and after a save, of different sizes so a short write shows.
inline const std::vector<std::uint8_t> kOld(1024, 0x11);
inline const std::vector<std::uint8_t> kNew(2048, 0x22);

// How many names a folder holds: a leftover temporary file shows as one too many.
inline std::size_t entries(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

}  // namespace orb7::test
