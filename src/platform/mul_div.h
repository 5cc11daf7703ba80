#pragma once

#include <cstdint>

namespace orb7 {

// value * numerator / divisor, rounded to the nearest integer with halves away from zero,
// also for negative values (the rounding the layout's hit tests were measured with).
constexpr int mulDiv(int value, int numerator, int divisor) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const bool negative = (product < 0) != (divisor < 0);
    const std::int64_t p = product < 0 ? -product : product;
    const std::int64_t d = divisor < 0 ? -static_cast<std::int64_t>(divisor) : divisor;
    const std::int64_t q = (2 * p + d) / (2 * d);
    return static_cast<int>(negative ? -q : q);
}

}  // namespace orb7
