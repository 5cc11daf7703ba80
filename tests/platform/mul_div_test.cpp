#include "platform/mul_div.h"

#include <gtest/gtest.h>

namespace orb7 {
namespace {

// The hit tests clamp most negative results away, so the rounding of negative values is only
// visible here.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    const struct {
        int value, numerator, divisor, result;
    } cases[] = {
        {9, 1, 20, 0},
        {10, 1, 20, 1},
        {29, 1, 20, 1},
        {30, 1, 20, 2},
        {-9, 1, 20, 0},
        {-10, 1, 20, -1},
        {-15, 1, 20, -1},
        {-30, 1, 20, -2},
        {10, 1, -20, -1},
        {-10, 1, -20, 1},
        {16, 1, 32, 1},
        {15, 1, 32, 0},
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {0, 5, 7, 0},
        {1, -1, 2, -1},
        // The product does not overflow int.
        {1 << 20, 1 << 12, 1 << 16, 1 << 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mulDiv(c.value, c.numerator, c.divisor), c.result)
            << c.value << " * " << c.numerator << " / " << c.divisor;
}

}  // namespace
}  // namespace orb7
