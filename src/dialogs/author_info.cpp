#include "dialogs/author_info.h"

namespace orb7::author {

namespace {

constexpr bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

// The address is a fixed mail address of unreserved characters and '@', valid as it stands;
// only the subject needs encoding (blanks are not allowed in a URL).
std::string mailtoUrl() {
    return "mailto:" + std::string(kMailAddress) + "?subject=" + percentEncode(kProgramTitle);
}

}  // namespace orb7::author
