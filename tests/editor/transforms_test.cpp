#include "editor/transforms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor_fixture.h"

namespace orb7 {
namespace {

using test::kSample;

struct TransformCase {
    const char* name;
    std::function<GlyphRows(const GlyphRows&)> transform;
    GlyphRows expected;
};
// Test names and failure messages show the case by its name.
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, ChangesTheSample) {
    EXPECT_EQ(GetParam().transform(kSample), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TransformTest,
    ::testing::Values(TransformCase{"Left",
                                    shiftedLeft,
                                    {0x02, 0x84, 0x48, 0x30, 0x78, 0xFC, 0xFE, 0x02, 0x22, 0x44,
                                     0x66, 0x88, 0xAA, 0xCC}},
                      TransformCase{"Right",
                                    shiftedRight,
                                    {0x40, 0x21, 0x12, 0x0C, 0x1E, 0x3F, 0x7F, 0x00, 0x08, 0x11,
                                     0x19, 0x22, 0x2A, 0x33}},
                      // Normal set: row 7 empties, rows 8 to 13 stay.
                      TransformCase{"UpNormal",
                                    [](const GlyphRows& r) { return shiftedUp(r, false); },
                                    {0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x00, 0x11, 0x22,
                                     0x33, 0x44, 0x55, 0x66}},
                      // Extended set: row 8 moves into row 7 and row 13 empties.
                      TransformCase{"UpExtended",
                                    [](const GlyphRows& r) { return shiftedUp(r, true); },
                                    {0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x11, 0x22, 0x33,
                                     0x44, 0x55, 0x66, 0x00}},
                      // Normal set: the old row 7 is dropped, rows 8 to 13 stay.
                      TransformCase{"DownNormal",
                                    [](const GlyphRows& r) { return shiftedDown(r, false); },
                                    {0x00, 0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x11, 0x22,
                                     0x33, 0x44, 0x55, 0x66}},
                      TransformCase{"DownExtended",
                                    [](const GlyphRows& r) { return shiftedDown(r, true); },
                                    {0x00, 0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF, 0x01, 0x11,
                                     0x22, 0x33, 0x44, 0x55}},
                      TransformCase{"Invert",
                                    inverted,
                                    {0x7E, 0xBD, 0xDB, 0xE7, 0xC3, 0x81, 0x00, 0xFE, 0xEE, 0xDD,
                                     0xCC, 0xBB, 0xAA, 0x99}},
                      TransformCase{"SetAll",
                                    [](const GlyphRows&) { return allSet(); },
                                    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TransformProperties, RepeatedShiftsClearAndInvertingTwiceRestores) {
    for (const GlyphRows& start : {kSample, allSet()}) {
        GlyphRows right = start, left = start, up = start, down = start;
        for (int i = 0; i < 8; ++i) {
            right = shiftedRight(right);
            left = shiftedLeft(left);
            up = shiftedUp(up, false);
            down = shiftedDown(down, false);
        }
        EXPECT_EQ(right, GlyphRows{});
        EXPECT_EQ(left, GlyphRows{});
        for (std::size_t r = 0; r < kMaxRows; ++r) {
            const std::uint8_t kept = r < kNormalRows ? 0 : start[r];
            EXPECT_EQ(up[r], kept) << r;
            EXPECT_EQ(down[r], kept) << r;
        }
        EXPECT_EQ(inverted(inverted(start)), start);
    }
}

GlyphRows rowsFrom(std::initializer_list<std::uint8_t> values) {
    GlyphRows rows{};
    std::size_t r = 0;
    for (std::uint8_t v : values) rows[r++] = v;
    return rows;
}

// An "F" with a dot in the far corner; rows 8 to 13 are the extended set's own, and in the
// normal set they are leftovers that must stay as they are.
const GlyphRows kF = rowsFrom({0xF0, 0x80, 0xE0, 0x80, 0x00, 0x00, 0x00, 0x01,  //
                               0x3C, 0x00, 0x00, 0x00, 0x40, 0xC1});

TEST(Flips, ExactResultForAnAsymmetricCharacter) {
    const struct {
        const char* name;
        GlyphRows result;
        GlyphRows expected;
    } cases[] = {
        {"left-right, normal", flippedLeftRight(kF, false),
         rowsFrom({0x0F, 0x01, 0x07, 0x01, 0x00, 0x00, 0x00, 0x80,  //
                   0x3C, 0x00, 0x00, 0x00, 0x40, 0xC1})},
        {"left-right, extended", flippedLeftRight(kF, true),
         rowsFrom({0x0F, 0x01, 0x07, 0x01, 0x00, 0x00, 0x00, 0x80,  //
                   0x3C, 0x00, 0x00, 0x00, 0x02, 0x83})},
        {"top-bottom, normal", flippedTopBottom(kF, false),
         rowsFrom({0x01, 0x00, 0x00, 0x00, 0x80, 0xE0, 0x80, 0xF0,  //
                   0x3C, 0x00, 0x00, 0x00, 0x40, 0xC1})},
        {"top-bottom, extended", flippedTopBottom(kF, true),
         rowsFrom({0xC1, 0x40, 0x00, 0x00, 0x00, 0x3C, 0x01, 0x00,  //
                   0x00, 0x00, 0x80, 0xE0, 0x80, 0xF0})},
        // The top bar becomes the right column, the corner dot moves to the bottom left.
        {"quarter turn", rotatedClockwise(kF),
         rowsFrom({0x0F, 0x05, 0x05, 0x01, 0x00, 0x00, 0x00, 0x80,  //
                   0x3C, 0x00, 0x00, 0x00, 0x40, 0xC1})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

GlyphRows repeated(int times, const std::function<GlyphRows(const GlyphRows&)>& f, GlyphRows rows) {
    for (int i = 0; i < times; ++i) rows = f(rows);
    return rows;
}

TEST(Flips, TurningBackGivesTheRowsBack) {
    GlyphRows mixed{};
    for (std::size_t r = 0; r < kMaxRows; ++r) mixed[r] = static_cast<std::uint8_t>(r * 53 + 7);
    for (const GlyphRows& rows : {kF, mixed}) {
        for (bool extended : {false, true}) {
            SCOPED_TRACE(extended ? "extended" : "normal");
            const auto leftRight = [&](const GlyphRows& g) {
                return flippedLeftRight(g, extended);
            };
            const auto topBottom = [&](const GlyphRows& g) {
                return flippedTopBottom(g, extended);
            };
            EXPECT_EQ(repeated(2, leftRight, rows), rows);
            EXPECT_EQ(repeated(2, topBottom, rows), rows);
            EXPECT_NE(leftRight(rows), rows);
            EXPECT_NE(topBottom(rows), rows);
        }
        EXPECT_EQ(repeated(4, rotatedClockwise, rows), rows);
        for (int times = 1; times < 4; ++times)
            EXPECT_NE(repeated(times, rotatedClockwise, rows), rows) << times;
        // Half a turn is both mirror images at once.
        EXPECT_EQ(repeated(2, rotatedClockwise, rows),
                  flippedTopBottom(flippedLeftRight(rows, false), false));
    }
}

}  // namespace
}  // namespace orb7
