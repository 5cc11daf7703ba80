/*
 * Checks that setColours picks ink and paper from the green flag and asks for one repaint of the
 * whole window. The same mode and fake desktop serve both cases, so the recorded rectangles are
 * cleared before each call.
 */
#include "screen/display_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/regions.h"
#include "support/fake_desktop.h"
#include "support/raster_dump.h"

namespace orb7 {
namespace {

TEST(SetColours, TakesTheSchemeAndRepaintsTheWholeWindow) {
    struct Case {
        bool green;
        Rgb ink;
        Rgb paper;
    };
    // Green first, so that going back to black-and-white must replace the colours.
    const Case cases[] = {
        {true, {0, 255, 0}, {0, 64, 0}},
        {false, {255, 255, 255}, {0, 0, 0}},
    };
    DisplayMode mode;
    test::FakeDesktop desktop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.green ? "green" : "black and white");
        desktop.invalidated.clear();
        mode.green = c.green;
        setColours(mode, desktop);
        EXPECT_EQ(mode.ink, c.ink);
        EXPECT_EQ(mode.paper, c.paper);
        EXPECT_EQ(desktop.invalidated, std::vector<Rect>{kWholeWindow});

        // Inverse leaves ink and paper as they are and only swaps which one each getter returns,
        // so setColours need not run again.
        mode.inverse = true;
        EXPECT_EQ(mode.pixelColour(), c.paper);
        EXPECT_EQ(mode.backgroundColour(), c.ink);
        mode.inverse = false;
        EXPECT_EQ(mode.pixelColour(), c.ink);
        EXPECT_EQ(mode.backgroundColour(), c.paper);
    }
}

}  // namespace
}  // namespace orb7
