/*
 * Draws on small rasters filled with one background colour and reads pixels back, so a pixel that
 * was left alone can be told from a drawn one. The line tests also count the lit pixels, which
 * catches strays that spot checks would miss.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <array>

namespace orb7 {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0};

TEST(Raster, OutlinedRectangleHasRightAndBottomExclusive) {
    Raster r(10, 10, kRed);
    // The rectangle is left, top, right, bottom: columns 2 to 5 and rows 3 to 7 are painted, so
    // (5, 7) is the last border pixel and (6, 7) and (5, 8) stay red.
    r.outlineRect({2, 3, 6, 8}, kBlack, kWhite);
    EXPECT_EQ(r.pixel(2, 3), kBlack);
    EXPECT_EQ(r.pixel(5, 7), kBlack);
    EXPECT_EQ(r.pixel(3, 4), kWhite);
    EXPECT_EQ(r.pixel(4, 6), kWhite);
    EXPECT_EQ(r.pixel(6, 7), kRed);
    EXPECT_EQ(r.pixel(5, 8), kRed);
    EXPECT_EQ(r.pixel(1, 3), kRed);
}

TEST(Raster, ClosedPolylineLightsEveryCorner) {
    Raster r(30, 30, kBlack);
    const std::array<Point, 5> frame{{{1, 2}, {18, 2}, {18, 19}, {1, 19}, {1, 2}}};
    r.polyline(frame, kWhite);
    for (Point p : frame) EXPECT_EQ(r.pixel(p.x, p.y), kWhite);
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) lit += r.pixel(x, y) == kWhite;
    // The frame spans 18 pixels each way. Two full rows give 36 and the two sides add 16 each
    // without their corners, 68 in all.
    EXPECT_EQ(lit, 2 * 18 + 2 * 16);
    EXPECT_EQ(r.pixel(2, 3), kBlack);
}

TEST(Raster, PolylineOfOnePointLightsThatPixel) {
    Raster r(5, 5, kBlack);
    const std::array<Point, 1> point{{{3, 1}}};
    r.polyline(point, kWhite);
    int lit = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) lit += r.pixel(x, y) == kWhite;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(r.pixel(3, 1), kWhite);
}

// Only horizontal and vertical segments are drawn; a diagonal one is a caller's mistake.
TEST(RasterDeathTest, DiagonalSegmentIsRefused) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds";
#else
    Raster r(10, 10, kBlack);
    const std::array<Point, 2> diagonal{{{1, 1}, {5, 4}}};
    EXPECT_DEATH(r.polyline(diagonal, kWhite), "");
#endif
}

TEST(Raster, DrawingStaysInsideTheClip) {
    Raster r(10, 10, kBlack);
    r.setClip({0, 0, 5, 5});
    r.fillRect({0, 0, 10, 10}, kWhite);
    const std::array<Point, 2> line{{{0, 7}, {9, 7}}};
    r.polyline(line, kWhite);
    EXPECT_EQ(r.pixel(4, 4), kWhite);
    EXPECT_EQ(r.pixel(5, 4), kBlack);
    EXPECT_EQ(r.pixel(3, 7), kBlack);
    // Without this the red fill would stop at column and row 4.
    r.resetClip();
    r.fillRect({-5, -5, 100, 100}, kRed);  // outside the raster is simply dropped
    EXPECT_EQ(r.pixel(9, 9), kRed);
}

}  // namespace
}  // namespace orb7
