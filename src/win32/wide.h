#pragma once

#include <string>
#include <string_view>

namespace orb7::win32 {

// The core speaks UTF-8, the system UTF-16; never the ANSI code page in between.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

}  // namespace orb7::win32
