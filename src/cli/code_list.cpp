/*
 * Formats results as text: code lists with runs folded into ranges, and escaped JSON strings.
 */
#include "cli/code_list.h"

#include "formats/hex_text.h"

namespace orb7::cli {

std::string codeList(const std::vector<int>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        // `j` runs to the end of the run starting at `i`: 1, 2, 5 gives "01h-02h", then "05h".
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        if (!text.empty()) text += ' ';
        text += hexNumber(static_cast<std::uint64_t>(codes[i]), 2);
        if (j > i) text.append("-").append(hexNumber(static_cast<std::uint64_t>(codes[j]), 2));
        i = j + 1;
    }
    return text;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes from 80h up are not taken for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00" + hexDigits(u, 2);
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace orb7::cli
