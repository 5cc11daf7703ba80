/*
 * Checks the two mappings from a window point to what lies under it: hitOverview to a character
 * code and hitMagnifier to a Square. Each test walks a table of points and expected results, and
 * an empty optional means that the point hits nothing. The points sit on the limits of the
 * accepted areas, one pixel beyond them and on both sides of the rounding steps, so an error of
 * one pixel shows up.
 */
#include "screen/hit_test.h"

#include <gtest/gtest.h>

#include <optional>

namespace orb7 {
namespace {

// The code is optional because 0x00 is a real hit, as at (55, 40), and has to differ from a miss.
struct OverviewHit {
    Point p;
    std::optional<int> code;
};

// A code is 16 * row + column. For (370, 284) the column is (370 - 70) / 20 = 15 and the row (284
// - 60) / 32 = 7, hence 0x7F.
TEST(HitOverview, MapsPointsToCodes) {
    const OverviewHit cases[] = {
        // Corners of the accepted area.
        {{55, 40}, 0x00},
        {{382, 40}, 0x0F},
        {{55, 300}, 0x70},
        {{382, 300}, 0x7F},
        // Just outside.
        {{54, 100}, std::nullopt},
        {{383, 100}, std::nullopt},
        {{100, 39}, std::nullopt},
        {{100, 301}, std::nullopt},
        {{-5, -5}, std::nullopt},
        // Cell centres.
        {{70, 60}, 0x00},
        {{90, 60}, 0x01},
        {{170, 60}, 0x05},
        {{370, 284}, 0x7F},
        // Rounding, halves away from zero, and the clamped margins.
        {{59, 60}, 0x00},   // -0.55 -> -1 -> 0
        {{60, 60}, 0x00},   // -0.5 -> -1 -> 0
        {{79, 60}, 0x00},   // 0.45
        {{80, 60}, 0x01},   // 0.5
        {{369, 60}, 0x0F},  // 14.95
        {{359, 60}, 0x0E},  // 14.45
        {{380, 60}, 0x0F},  // 15.5 -> 16 -> 15
        {{381, 60}, 0x0F},
        {{70, 75}, 0x00},   // 15/32
        {{70, 76}, 0x10},   // 0.5
        {{70, 284}, 0x70},  // 7
        {{70, 299}, 0x70},  // 7.47
    };
    for (const auto& c : cases) EXPECT_EQ(hitOverview(c.p), c.code) << c.p.x << "," << c.p.y;
}

TEST(HitMagnifier, MapsPointsToSquares) {
    const struct {
        Point p;
        std::optional<Square> square;
    } cases[] = {
        {{460, 48}, Square{0, 0}},
        {{600, 308}, Square{7, 13}},
        // Edges of the accepted area.
        {{451, 100}, Square{0, 3}},
        {{608, 100}, Square{7, 3}},
        {{500, 40}, Square{2, 0}},
        {{500, 310}, Square{2, 13}},
        {{450, 100}, std::nullopt},
        {{609, 100}, std::nullopt},
        {{500, 39}, std::nullopt},
        {{500, 311}, std::nullopt},
        // Halves round up: the lowest interior line of a square gives the next row.
        {{469, 57}, Square{0, 0}},
        {{470, 58}, Square{1, 1}},
        {{460, 78}, Square{0, 2}},
        {{460, 298}, Square{0, 13}},
        {{590, 100}, Square{7, 3}},  // 6.5
        {{589, 100}, Square{6, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(hitMagnifier(c.p), c.square) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace orb7
