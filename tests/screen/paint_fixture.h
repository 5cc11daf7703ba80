#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "charset/image.h"
#include "charset/templates.h"
#include "platform/raster.h"
#include "screen/display_mode.h"
#include "screen/paint.h"
#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/raster_dump.h"

namespace orb7::test {

// What erasing an invalidated region leaves: the window's background.
inline constexpr Rgb kGrey{212, 208, 200};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kDarkGreen{0, 64, 0};

inline Raster freshRaster() { return Raster(kClientWidth, kClientHeight, kGrey); }

// The first pixel where the rasters differ, or nothing.
inline std::optional<Point> firstDifference(const Raster& a, const Raster& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return Point{x, y};
    return std::nullopt;
}

// Pixels in a straight line from `start` that have `colour`.
inline int runLength(const Raster& r, Point start, int dx, int dy, Rgb colour) {
    int n = 0;
    for (Point p = start; r.pixel(p.x, p.y) == colour && n < r.width() + r.height(); ++n)
        p = {p.x + dx, p.y + dy};
    return n;
}

class PaintTest : public ::testing::Test {
  protected:
    // A template with `code` current and its rows as the set holds them.
    void load(std::string_view name, int code) {
        ASSERT_TRUE(loadTemplate(image, name));
        currentCode = code;
        for (int row = 0; row < kMaxRows; ++row)
            rows[static_cast<std::size_t>(row)] = image.buffer[rowOffset(code, row)];
    }

    // As the window paints an invalidated region: erased first, drawing clipped to it.
    void paintRegion(const Rect& clip) {
        raster.setClip(clip);
        raster.fillRect(clip, kGrey);
        draw(clip);
        raster.resetClip();
    }
    void paintAll() { paintRegion(kWholeWindow); }
    virtual void draw(const Rect& clip) { paint(raster, clip, {image, rows, currentCode, mode}); }

    Rgb at(Point p) const { return raster.pixel(p.x, p.y); }

    // Every pixel of the 2 x 2 block with its top-left corner at `p`.
    void expectBlock(Point p, Rgb colour) const {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(raster.pixel(p.x + dx, p.y + dy), colour)
                    << "at " << p.x + dx << ", " << p.y + dy;
    }

    CharSetImage image;
    GlyphRows rows{};
    int currentCode = 0x30;
    DisplayMode mode;
    FakeDesktop desktop;
    Raster raster = freshRaster();
    DumpOnFailure dump{raster};
};

}  // namespace orb7::test
