/*
 * Tests squaresAlong, which lists the magnifier squares that a straight line between two points
 * crosses, in the order met. strokeSquares joins the results for a whole mouse path and describe
 * turns them into text, so each case compares two short strings. The cases cover fast jumps,
 * strokes that leave the magnifier and return, and lines that miss it; a second test swaps the end
 * points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/hit_test.h"

namespace orb7 {
namespace {

// "column,row" of each square, space-separated: a failure shows the path at a glance.
std::string describe(const std::vector<Square>& squares) {
    // Nothing is sorted or merged here, so order and repeated squares remain visible to the
    // comparison. No squares give the empty string, which is what the cases outside the magnifier
    // expect.
    std::string text;
    for (const Square& s : squares) {
        if (!text.empty()) text += ' ';
        text += std::to_string(s.column) + ',' + std::to_string(s.row);
    }
    return text;
}

// A stroke as the front end reports it: the press and each motion after it.
std::string strokeSquares(const std::vector<Point>& path) {
    // Neighbouring segments share a point, so the square at a joint is reported twice; comparing
    // with the last entry drops the second one. A square met again later stays in the list, as a
    // stroke may cross itself.
    std::vector<Square> all;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        for (const Square& s : squaresAlong(path[i], path[i + 1]))
            if (all.empty() || all.back() != s) all.push_back(s);
    // A lone press has no segment and the loop above does not run, so it is taken as a line from
    // the point to itself.
    if (path.size() == 1) all = squaresAlong(path[0], path[0]);
    return describe(all);
}

// Squares are listed only where the path is inside the area. In the case that leaves to the right,
// the segment at x = 700 adds nothing, so 7,0 is followed directly by 7,4: y = 128 lies in row 4,
// which takes 118 to 137.
TEST(SquaresAlong, CoverThePathWithoutGaps) {
    // Column j takes x from 450 + 20j to 469 + 20j, row i y from 38 + 20i to 57 + 20i, within
    // 451..608 x 40..310: the click's hit test.
    const struct {
        const char* name;
        std::vector<Point> path;
        const char* squares;
    } cases[] = {
        {"a press without motion", {{460, 48}}, "0,0"},
        {"along the top row", {{451, 48}, {608, 48}}, "0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0"},
        {"down the left column, all 14 rows",
         {{460, 40}, {460, 310}},
         "0,0 0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,10 0,11 0,12 0,13"},
        {"up, in the order met", {{520, 310}, {520, 240}}, "3,13 3,12 3,11 3,10"},
        {"right to left", {{600, 100}, {530, 100}}, "7,3 6,3 5,3 4,3"},
        {"the diagonal through the centres",
         {{460, 48}, {600, 188}},
         "0,0 1,1 2,2 3,3 4,4 5,5 6,6 7,7"},
        // y = 40 + (x - 455) / 5 reaches row 1 at x = 543, inside column 4.
        {"a shallow line in one fast jump",
         {{455, 40}, {605, 70}},
         "0,0 1,0 2,0 3,0 4,0 4,1 5,1 6,1 7,1"},
        {"corner to corner touches only the two squares", {{469, 57}, {470, 58}}, "0,0 1,1"},
        {"several motions, back over a square already crossed",
         {{460, 48}, {500, 48}, {500, 88}, {460, 88}},
         "0,0 1,0 2,0 2,1 2,2 1,2 0,2"},
        {"leaving to the right and coming back lower",
         {{560, 48}, {700, 48}, {700, 128}, {560, 128}},
         "5,0 6,0 7,0 7,4 6,4 5,4"},
        {"leaving over the top and coming back",
         {{500, 48}, {500, 0}, {540, 0}, {540, 48}},
         "2,0 4,0"},
        {"entering from the overview side", {{300, 48}, {480, 48}}, "0,0 1,0"},
        {"across from outside to outside",
         {{400, 100}, {650, 100}},
         "0,3 1,3 2,3 3,3 4,3 5,3 6,3 7,3"},
        {"entirely outside", {{100, 100}, {300, 300}}, ""},
        {"along the line just left of the magnifier", {{450, 48}, {450, 300}}, ""},
        {"along the line just below it", {{460, 311}, {600, 311}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strokeSquares(c.path), c.squares) << c.name;
}

// Which square a line enters first must not depend on rounding from one end. The backward result
// is reversed and then has to match the forward one square by square.
TEST(SquaresAlong, BothDirectionsCrossTheSameSquares) {
    const Point ends[][2] = {
        {{455, 40}, {605, 70}}, {{451, 310}, {608, 40}}, {{470, 58}, {590, 299}}};
    for (const auto& e : ends) {
        auto forward = squaresAlong(e[0], e[1]);
        auto backward = squaresAlong(e[1], e[0]);
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(describe(forward), describe(backward));
    }
}

}  // namespace
}  // namespace orb7
