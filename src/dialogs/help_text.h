#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orb7::help {

inline constexpr std::string_view kTitle = "Infos zum ORB7-Zeichengenerator-Entwurf";
inline constexpr std::string_view kOk = "OK";

inline constexpr std::size_t kLineCount = 32;
// The licence notice; the list opens with it highlighted.
inline constexpr std::size_t kSelectedLine = 30;

// The help list, one entry per line, in the order shown (UTF-8).
const std::array<std::string_view, kLineCount>& lines();

}  // namespace orb7::help
