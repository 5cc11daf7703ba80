#pragma once

#include <cstdint>
#include <string>

namespace orb7 {

// Upper-case hexadecimal of at least `digits` digits, without suffix.
inline std::string hexDigits(std::uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
        --digits;
    } while (value != 0 || digits > 0);
    return text;
}

// The program's way of writing a code or an address: "41h", "0400h".
inline std::string hexNumber(std::uint64_t value, int digits) {
    return hexDigits(value, digits) + 'h';
}

}  // namespace orb7
