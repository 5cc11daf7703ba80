#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/ids.h"
#include "screen/paint.h"
#include "screen/paint_fixture.h"

namespace orb7 {
namespace {

using namespace test;

constexpr int kCodeA = 0x41;  // row 0 is 1Ch: dot 0 unlit; cell origin (80, 178)

TEST_F(PaintTest, WithoutASetNothingIsDrawnOrCalled) {
    click(PendingAction::Set, 0, 0);
    paintAll();
    EXPECT_EQ(firstDifference(raster, freshRaster()), std::nullopt);
    EXPECT_TRUE(desktop.log.empty());
    EXPECT_TRUE(desktop.enabled.empty());
    EXPECT_EQ(desktop.status, (std::array<std::string, 3>{}));
    EXPECT_EQ(edit.pendingAction, PendingAction::Set);
    EXPECT_EQ(edit.workingRows[0], 0);
}

// A magnifier click repaints the magnifier region only: the edit shows in magnifier and
// preview, the overview keeps showing the image.
TEST_F(PaintTest, MagnifierRepaintLeavesTheOverviewAlone) {
    load(kStandardTemplate, kCodeA);
    paintAll();
    const Raster before = raster;
    desktop.status = {};

    click(PendingAction::Set, 0, 0);
    const Rect region = magnifierRegion(false);
    paintRegion(region);

    EXPECT_EQ(edit.workingRows[0], 0x9C);
    EXPECT_EQ(edit.pendingAction, PendingAction::None);
    expectBlock({450, 40}, kWhite);
    EXPECT_EQ(at({468, 58}), kWhite);
    expectBlock({683, 50}, kWhite);
    expectBlock({82, 178}, kBlack);
    int changedOutside = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (!region.contains({x, y}) && raster.pixel(x, y) != before.pixel(x, y))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);

    EXPECT_EQ(desktop.status[1], "1024");
    EXPECT_EQ(desktop.enabled[BtnUndo], true);
    EXPECT_EQ(desktop.enabled[BtnCommit], false);  // a template is never committed into
}

// The whole window may have been invalidated (and erased) just before the click.
TEST_F(PaintTest, PendingClickStillDrawsTheOverviewWhenItIsInTheRegion) {
    load(kStandardTemplate, kCodeA);
    click(PendingAction::Set, 0, 0);
    paintAll();

    EXPECT_EQ(at({55, 40}), kBlack);
    EXPECT_EQ(at({56, 41}), kBlack);
    expectBlock({88, 178}, kWhite);
    expectBlock({82, 178}, kBlack);  // the image, not the working rows
    EXPECT_EQ(at({81, 177}), kWhite);
    expectBlock({450, 40}, kWhite);
    EXPECT_EQ(desktop.status[1], "1024");
}

TEST_F(PaintTest, ChangeTrackingRunsInEveryPaint) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "template" : "set from a file");
        desktop.enabled.clear();
        load(kStandardTemplate, kCodeA);
        image.readOnly = readOnly;

        click(PendingAction::Set, 0, 0);
        paintRegion(magnifierRegion(false));
        EXPECT_EQ(desktop.enabled[BtnUndo], true);
        EXPECT_EQ(desktop.enabled[BtnCommit], !readOnly);
        EXPECT_EQ(edit.modified, !readOnly);

        click(PendingAction::Clear, 0, 0);
        paintRegion(magnifierRegion(false));
        EXPECT_EQ(desktop.enabled[BtnUndo], false);
        EXPECT_EQ(desktop.enabled[BtnCommit], false);
        EXPECT_FALSE(edit.modified);
    }
}

// Skipping elements outside the painted region must not change a single pixel.
TEST_F(PaintTest, ClippedPaintEqualsTheFullPictureInsideTheRegion) {
    struct SetCase {
        std::string_view name;
        int code;
    };
    const SetCase sets[] = {{kStandardTemplate, kCodeA}, {kExtendedTemplate, 0x0F}};
    const Rect clips[] = {
        kOverviewRegion,       magnifierRegion(false),
        magnifierRegion(true), {683, 50, 699, 78},  // preview
        {698, 77, 699, 78},                         // last preview pixel of the extended set
        {81, 177, 82, 178},                         // frame corners of 41h
        {98, 194, 99, 195},    {361, 49, 362, 50},  // frame corners of 0Fh, normal and extended
        {378, 66, 379, 67},    {378, 77, 379, 78},
        {384, 308, 385, 309},                   // last pixel of the overview box
        {609, 199, 610, 200},                   // last magnifier pixel, normal and extended
        {609, 319, 610, 320},  {0, 0, 55, 40},  // nothing drawn here
        {385, 0, 449, 390},    {0, 0, 780, 45},
    };
    for (const SetCase& s : sets) {
        load(s.name, s.code);
        edit.workingRows[1] ^= 0x81;  // magnifier differs from the overview
        paintAll();
        const Raster full = raster;
        DumpOnFailure keepFull{full, "full"};
        for (const Rect& clip : clips) {
            SCOPED_TRACE(::testing::PrintToString(clip) + " in " + std::string(s.name));
            raster = freshRaster();
            paintRegion(clip);
            Raster expected = freshRaster();
            for (int y = clip.top; y < clip.bottom; ++y)
                for (int x = clip.left; x < clip.right; ++x)
                    expected.setPixel(x, y, full.pixel(x, y));
            EXPECT_EQ(firstDifference(raster, expected), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace orb7
