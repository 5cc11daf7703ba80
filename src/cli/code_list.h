#pragma once

#include <string>
#include <vector>

namespace orb7::cli {

// Codes in ascending order as "00h-04h 0Fh 7Fh"; runs of two or more as a range.
std::string codeList(const std::vector<int>& codes);

// A JSON string literal.
std::string jsonString(std::string_view text);

}  // namespace orb7::cli
