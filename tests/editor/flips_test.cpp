/*
 * Checks the mirror images and the quarter turn of a character in two ways: against rows worked
 * out by hand, and through the rule that repeating a turn often enough restores the start. The
 * mirror functions are told the kind of set, because it decides which rows belong to the
 * character. The quarter turn takes no such flag and works on the square of rows 0 to 7.
 */
#include "editor/flips.h"

#include <gtest/gtest.h>

#include <functional>

namespace orb7 {
namespace {

// Fills rows from the top and leaves the rest zero. The list may hold at most kMaxRows values,
// since the index is not checked.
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
    // Left-right reverses the bits of a row, so C1h becomes 83h. Top-bottom moves row r to 7 - r
    // in a normal set and to 13 - r in an extended one, which brings C1h from row 13 to row 0.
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
    // Irregular values without symmetry: row 0 is 07h, and row 5 is 5 * 53 + 7 = 272, cut to 10h.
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
            // A function that did nothing would also pass the two checks above, so one flip has to
            // change the rows.
            EXPECT_NE(leftRight(rows), rows);
            EXPECT_NE(topBottom(rows), rows);
        }
        EXPECT_EQ(repeated(4, rotatedClockwise, rows), rows);
        // One to three turns must not give the start back, or a half turn would pass for a quarter
        // turn.
        for (int times = 1; times < 4; ++times)
            EXPECT_NE(repeated(times, rotatedClockwise, rows), rows) << times;
        // Half a turn is both mirror images at once.
        EXPECT_EQ(repeated(2, rotatedClockwise, rows),
                  flippedTopBottom(flippedLeftRight(rows, false), false));
    }
}

}  // namespace
}  // namespace orb7
