#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace orb7 {

// True for anything of that name, a dangling link included.
bool pathExists(const std::filesystem::path& path);

// Writes through a temporary sibling and renames it over the target, so a failed write
// leaves the previous file as it was. Links are followed, also to a file that does not exist
// yet. A writable file in a folder that takes no new files, a file with other names (hard
// links) and one whose owner the copy cannot take over are overwritten in place instead.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// An existing file opened for reading in binary mode, or null; on Windows without sharing.
std::FILE* openForReading(const std::filesystem::path& path);

}  // namespace orb7
