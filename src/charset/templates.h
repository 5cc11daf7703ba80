#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "charset/image.h"

namespace orb7 {

inline constexpr std::string_view kStandardTemplate = "Vorlage_ZG1";
inline constexpr std::string_view kExtendedTemplate = "Vorlage_ZG2";

// The bytes of a built-in template, or an empty span for an unknown name.
std::span<const std::uint8_t> templateBytes(std::string_view name);

// Replaces the set by a built-in template: read-only, named after it, extended when 2K.
// Returns false (set untouched) for an unknown name.
bool loadTemplate(CharSetImage& image, std::string_view name);

}  // namespace orb7
