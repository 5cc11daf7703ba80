/*
 * Converts between UTF-8 text and filesystem paths, with the branch chosen at compile time by the
 * path's native character type.
 */
#include "platform/utf8_path.h"

#include <type_traits>

namespace fs = std::filesystem;

namespace orb7 {
namespace {

constexpr bool kWideNames = std::is_same_v<fs::path::value_type, wchar_t>;

}  // namespace

fs::path pathFromUtf8(const std::string& utf8) {
    if constexpr (kWideNames) {
        // A char8_t string makes the path constructor read the bytes as UTF-8, whatever the code
        // page is.
        return fs::path(std::u8string(utf8.begin(), utf8.end()));
    } else {
        return fs::path(utf8);
    }
}

std::string utf8FromPath(const fs::path& path) {
    if constexpr (kWideNames) {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } else {
        return path.string();
    }
}

}  // namespace orb7
