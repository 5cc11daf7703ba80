#pragma once

#include <filesystem>
#include <string>

namespace orb7 {

// The core keeps paths as UTF-8 text. A std::filesystem::path made straight from a
// std::string would read it in the ANSI code page on Windows; these two convert through
// UTF-8 there and keep the bytes as they are elsewhere, where a name need not be UTF-8.
std::filesystem::path pathFromUtf8(const std::string& utf8);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace orb7
