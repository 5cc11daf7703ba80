#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "charset/templates.h"

namespace orb7::test {

// A built-in template's bytes, as a file holding it would.
inline std::vector<std::uint8_t> templateFile(std::string_view name) {
    const auto bytes = templateBytes(name);
    return {bytes.begin(), bytes.end()};
}

}  // namespace orb7::test
