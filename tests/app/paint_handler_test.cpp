#include "app/paint_handler.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "editor/edit_state.h"
#include "screen/paint_fixture.h"

namespace orb7 {
namespace {

using namespace test;

// The paint event as the window hands it on: with the edit state and the desktop.
class PaintHandlerTest : public PaintTest {
  protected:
    void load(std::string_view name, int code) {
        PaintTest::load(name, code);
        edit.currentCode = code;
        loadCurrent(edit, image, desktop);
    }
    void draw(const Rect& clip) override { handlePaint(raster, clip, image, edit, mode, desktop); }
    void click(PendingAction action, int column, int row) {
        edit.pendingAction = action;
        edit.pendingColumn = column;
        edit.pendingRow = row;
    }

    EditState edit;
};

constexpr int kCodeA = 0x41;  // row 0 is 1Ch: dot 0 unlit; cell origin (80, 178)

TEST_F(PaintHandlerTest, WithoutASetNothingIsDrawnOrCalled) {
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
TEST_F(PaintHandlerTest, MagnifierRepaintLeavesTheOverviewAlone) {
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
    EXPECT_EQ(desktop.enabled[Control::UndoButton], true);
    EXPECT_EQ(desktop.enabled[Control::CommitButton], false);  // a template is never committed into
}

// The whole window may have been invalidated (and erased) just before the click.
TEST_F(PaintHandlerTest, PendingClickStillDrawsTheOverviewWhenItIsInTheRegion) {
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

TEST_F(PaintHandlerTest, ChangeTrackingRunsInEveryPaint) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "template" : "set from a file");
        desktop.enabled.clear();
        load(kStandardTemplate, kCodeA);
        image.readOnly = readOnly;

        click(PendingAction::Set, 0, 0);
        paintRegion(magnifierRegion(false));
        EXPECT_EQ(desktop.enabled[Control::UndoButton], true);
        EXPECT_EQ(desktop.enabled[Control::CommitButton], !readOnly);
        EXPECT_EQ(edit.modified, !readOnly);

        click(PendingAction::Clear, 0, 0);
        paintRegion(magnifierRegion(false));
        EXPECT_EQ(desktop.enabled[Control::UndoButton], false);
        EXPECT_EQ(desktop.enabled[Control::CommitButton], false);
        EXPECT_FALSE(edit.modified);
    }
}

// Status field 1 shows the image size at every paint.
TEST_F(PaintHandlerTest, StatusShowsTheSizeOfTheSet) {
    const struct {
        std::string_view templateName;
        const char* size;
    } cases[] = {{kStandardTemplate, "1024"}, {kExtendedTemplate, "2048"}};
    for (const auto& c : cases) {
        load(c.templateName, 0x0F);
        paintAll();
        EXPECT_EQ(desktop.status[1], c.size) << c.templateName;
    }
}

}  // namespace
}  // namespace orb7
