/*
 * Checks that the sample text window shows, pixel for pixel, what the core paints for the same
 * text and editor state. The fixture opens the main window, triggers the command and finds the
 * sample window among its children. The tests then change the text, a glyph, the colours or the
 * template, wait for the repaint and compare `shown()` with `painted()`.
 */
#include "qt/sample_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/dialog_answers.h"
#include "qt/qt_surface.h"
#include "qt/window.h"
#include "screen/layout.h"
#include "screen/sample_text.h"

namespace orb7::qt {
namespace {

class SampleWindowTest : public ::testing::Test {
  protected:
    // The main window must exist first, since its action creates the sample window. A failed
    // ASSERT here keeps the test body from running with a null `sample`.
    void SetUp() override {
        window = std::make_unique<Window>(parseSwitches("/E"), DialogVariant::Small,
                                          QDir::tempPath().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->action(CmdSampleText)->trigger();
        sample = window->findChild<SampleWindow*>();
        ASSERT_NE(sample, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sample));
    }
    // The canvas as the screen shows it, one image pixel per layout pixel.
    Raster shown() const {
        // Gives pending repaints time to run. The grab is in device pixels, so at scale 2 a canvas
        // 528 wide gives 1056, which is scaled back to 528.
        QTest::qWait(20);
        return toRaster(sample->canvas()->grab().toImage().scaled(sample->canvas()->size()));
    }
    // What the core paints for the text in the line, for the state the window holds.
    Raster painted() {
        // Reads the line and the core at the moment of the call. It passes the working rows, so an
        // edit not yet committed is part of the picture.
        const std::u32string text = sample->line()->text().toStdU32String();
        const Rect bounds = sampleTextBounds(text, kSampleColumns, core().image().extended);
        Raster raster(bounds.width(), bounds.height());
        paintSampleText(raster, bounds,
                        {core().image(), core().edit().workingRows, core().edit().currentCode,
                         core().mode(), text});
        return raster;
    }
    Session& core() { return window->core(); }
    static bool same(const Raster& a, const Raster& b) {
        // Sizes come first: the loops use `a`'s size to read `b` as well.
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    }

    std::unique_ptr<Window> window;
    // Owned by the main window as its child, so it is not deleted here.
    SampleWindow* sample = nullptr;
};

TEST_F(SampleWindowTest, OpensNotModalWithTheDefaultTextAsTheCorePaintsIt) {
    EXPECT_EQ(sample->windowTitle(), "Probetext");
    EXPECT_FALSE(sample->isModal());
    EXPECT_EQ(sample->windowModality(), Qt::NonModal);
    EXPECT_EQ(sample->line()->text(),
              "Franz jagt im komplett verwahrlosten Taxi quer durch Bayern 0123456789");
    EXPECT_TRUE(sample->line()->hasFocus());
    // Three lines of 28 pixels with 8 above and below: 100 high.
    EXPECT_EQ(sample->canvas()->size(), QSize(528, 8 + 3 * 28 + 8));
    EXPECT_TRUE(same(shown(), painted()));
    // The main window takes clicks while the test text is open.
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 188));
    // In the overview 32 pixels down are one row of 16 codes: y 188 gives 0x41, and y 252 in the
    // next test, two rows lower, gives 0x61.
    EXPECT_EQ(core().edit().currentCode, 0x41);
}

TEST_F(SampleWindowTest, FollowsTypingEditingAndTheColours) {
    sample->line()->setText("Taxi");
    EXPECT_EQ(sample->canvas()->height(), 8 + 28 + 8);
    EXPECT_TRUE(same(shown(), painted()));

    // An edit of 'a' in the magnifier shows before it is committed.
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 60 + 32 * 6));
    ASSERT_EQ(core().edit().currentCode, 0x61);
    // Taken before the click, as the wait below ends when the picture differs from it.
    const Raster before = shown();
    QTest::mouseClick(window->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(460, 48 + 20 * 13));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !same(shown(), before); }, 1000));
    // The 'a' is the second character of "Taxi", so it stands in the first line at column 1. Row
    // 13 of the glyph is drawn two pixels high, hence the offset 26.
    const Point a = sampleCellOrigin(0, 1, true);
    EXPECT_EQ(shown().pixel(a.x, a.y + 26), kWhiteInk);
    EXPECT_EQ(core().image().buffer[rowOffset(0x61, 13)], 0);  // not committed
    EXPECT_TRUE(same(shown(), painted()));

    window->action(CmdGreen)->trigger();
    // The corner lies in the 8 pixel margin, so it shows paper whatever the text is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().pixel(0, 0) == kGreenPaper; }, 1000));
    EXPECT_TRUE(same(shown(), painted()));

    // The normal template has 8 rows a line; the change to the template's 'a' is dropped.
    test::SeenBox question;
    // Prepared before the trigger, because the question appears and is answered while the trigger
    // runs.
    test::answerNextBox("&Nein", &question);
    window->action(CmdTemplateStandard)->trigger();
    EXPECT_EQ(question.caption, "Anfrage");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sample->canvas()->height() == 8 + 16 + 8; }, 1000));
    EXPECT_TRUE(same(shown(), painted()));
}

TEST_F(SampleWindowTest, ClosedAndOpenedAgainItKeepsItsText) {
    sample->line()->setText("ORB7");
    sample->close();
    EXPECT_FALSE(sample->isVisible());
    window->action(CmdSampleText)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sample));
    // Still one window: the command shows the closed one again, which also keeps `sample` valid.
    EXPECT_EQ(window->findChildren<SampleWindow*>().size(), 1);
    EXPECT_EQ(sample->line()->text(), "ORB7");
}

}  // namespace
}  // namespace orb7::qt
