/*
 * Checks the row transforms as pure functions: each takes a glyph's rows and returns new ones. A
 * table runs the sample glyph through each listed transform once and compares the 14 resulting
 * rows with literal values. A second test repeats the shifts until nothing of the moved area is
 * left, and inverts twice to get the start back.
 */
#include "editor/transforms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor_fixture.h"

namespace orb7 {
namespace {

using test::kSample;

// One table row. The std::function takes plain functions such as shiftedLeft as well as lambdas,
// which fix the extended flag or ignore the input where the signature differs.
struct TransformCase {
    // Also becomes part of the GoogleTest test name, so it must be unique in the table and hold no
    // spaces or punctuation.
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

// The sample starts with 0x81. Left makes it 0x02 and Right 0x40: the bit pushed over the edge is
// lost and does not come in again on the other side. Sideways shifts and Invert work on the 14
// rows whatever the set; only the vertical shifts need to know whether it is extended.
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
        // Eight times, because a row has eight bits and a normal character eight rows. After seven
        // right shifts 0xFF would still be 0x01.
        for (int i = 0; i < 8; ++i) {
            right = shiftedRight(right);
            left = shiftedLeft(left);
            up = shiftedUp(up, false);
            down = shiftedDown(down, false);
        }
        EXPECT_EQ(right, GlyphRows{});
        EXPECT_EQ(left, GlyphRows{});
        for (std::size_t r = 0; r < kMaxRows; ++r) {
            // The vertical shifts ran for the normal set, so rows 8 to 13 must still hold their
            // starting values, while the sideways shifts have emptied those rows as well.
            const std::uint8_t kept = r < kNormalRows ? 0 : start[r];
            EXPECT_EQ(up[r], kept) << r;
            EXPECT_EQ(down[r], kept) << r;
        }
        EXPECT_EQ(inverted(inverted(start)), start);
    }
}

}  // namespace
}  // namespace orb7
