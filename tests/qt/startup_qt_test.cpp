#include "qt/startup_qt.h"

#include <gtest/gtest.h>

#include "app/startup.h"

namespace orb7::qt {
namespace {

// Which dialog variant a desktop gets: enlarged text reaches Qt either as a higher logical dpi
// (scaling switched off) or as a device pixel ratio at 96 dpi (Qt 6's default).
TEST(LayoutMeasure, FollowsTheDesktopsTextSize) {
    const struct {
        const char* desktop;
        double logicalDpi, devicePixelRatio;
        int height;
        DialogVariant variant;
    } cases[] = {
        {"normal text", 96.0, 1.0, 16, DialogVariant::Small},
        {"a hair larger, rounds back", 96.0, 1.03, 16, DialogVariant::Small},
        {"Xft.dpi 102", 96.0, 1.0625, 17, DialogVariant::Large},
        {"Xft.dpi 120", 96.0, 1.25, 20, DialogVariant::Large},
        {"144 dpi without Qt scaling", 144.0, 1.0, 24, DialogVariant::Large},
        {"200 % scaling", 96.0, 2.0, 32, DialogVariant::Large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        const int height = textHeightPixels(c.logicalDpi, c.devicePixelRatio);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(chooseDialogVariant(height), c.variant);
    }
}

}  // namespace
}  // namespace orb7::qt
