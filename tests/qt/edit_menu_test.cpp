// "Bearbeiten", its keys, drags and keyboard selection in the Qt window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/window.h"
#include "texts/texts.h"

namespace orb7::qt {
namespace {

// A point inside a magnifier square; squares are 20 pixels apart, so column 7 of row 2 is at (600,
// 88).
QPoint squareAt(int column, int row) { return {460 + 20 * column, 48 + 20 * row}; }
// The characters stand 16 to a row: code 41h is column 1 of row 4, at (90, 188).
QPoint cellOf(int code) { return {70 + 20 * (code % 16), 60 + 32 * (code / 16)}; }

class EditMenuTest : public ::testing::Test {
  protected:
    void start(const char* argument = "") {
        window = std::make_unique<Window>(parseSwitches(argument), DialogVariant::Small,
                                          QDir::tempPath().toStdString());
        window->show();
        // Being active matters, not just visible: without an active window there is no focus
        // widget for keys() to type into.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(20);
    }
    Canvas* canvas() { return window->canvas(); }
    // A reference to the live rows, so tests that compare with an earlier state take a copy first.
    const GlyphRows& rows() { return window->core().edit().workingRows; }
    void select(int code) {
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, cellOf(code));
        QTest::qWait(20);
    }
    // Presses at the first point, moves to each further one and releases at the last. The mouse
    // jumps between points, so squares in between light only if the canvas fills the gap.
    void drag(Qt::MouseButton button, std::initializer_list<QPoint> path) {
        auto p = path.begin();
        QTest::mousePress(canvas(), button, Qt::NoModifier, *p);
        for (++p; p != path.end(); ++p) QTest::mouseMove(canvas(), *p);
        QTest::mouseRelease(canvas(), button, Qt::NoModifier, *(path.end() - 1));
        QTest::qWait(20);
    }
    // Keys typed with the focus where the window puts it: on a button.
    void keys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QTest::qWait(20);
    }
    bool squareLit(int column, int row) {
        // Looks at the painted picture instead of the rows, so a change that was never redrawn
        // shows up.
        const QImage shot = canvas()->grab().toImage();
        return shot.pixelColor(squareAt(column, row)) == QColor(Qt::white);
    }

    std::unique_ptr<Window> window;
};

TEST_F(EditMenuTest, ADragLightsTheSquaresAndCtrlZTakesItBack) {
    start();
    select(0x0F);  // empty in the standard set
    // The third point is on row 2 but 100 pixels right of column 7, outside the grid. The drag
    // must survive leaving the grid and light column 7 of row 4 on its return.
    drag(Qt::LeftButton, {squareAt(0, 2), squareAt(7, 2), {700, 88}, squareAt(7, 4)});
    EXPECT_EQ(rows()[2], 0xFF);
    // Column 0 is the highest bit and column 7 the lowest.
    EXPECT_EQ(rows()[4], 0x01);
    EXPECT_TRUE(squareLit(3, 2));
    EXPECT_TRUE(window->action(CmdUndoStep)->isEnabled());
    drag(Qt::RightButton, {squareAt(2, 2), squareAt(5, 2)});
    // The right button clears columns 2 to 5, which are bits 5 to 2: 0xFF without 0x3C leaves
    // 0xC3.
    EXPECT_EQ(rows()[2], 0xC3);
    EXPECT_FALSE(squareLit(3, 2));

    // Each drag is a single step however many squares it changed, so two undos lead back to the
    // empty character.
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows()[2], 0xFF);
    EXPECT_TRUE(squareLit(3, 2));
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows()[2], 0x00);
    EXPECT_FALSE(window->action(CmdUndoStep)->isEnabled());
    EXPECT_FALSE(window->button(BtnUndo)->isEnabled());

    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rows()[2], 0xFF);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does; after both steps nothing is left to redo.
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rows()[2], 0xC3);
    EXPECT_FALSE(window->action(CmdRedoStep)->isEnabled());
}

TEST_F(EditMenuTest, CopyAndPasteThroughTheSystemClipboard) {
    start();
    select(0x41);
    const GlyphRows a = rows();
    keys(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("...###..\n..#...#.\n")) << copied.toStdString();
    // All eight rows end in a line break, the last one included.
    EXPECT_EQ(copied.count('\n'), 8);

    select(0x42);
    keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rows(), a);
    EXPECT_TRUE(window->button(BtnUndo)->isEnabled());
}

TEST_F(EditMenuTest, FlipsAndTheTurnFromTheMenu) {
    start();
    select(0x41);
    const GlyphRows a = rows();
    window->action(CmdFlipTopBottom)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(rows()[7], a[0]);
    // The second flip cancels the first, four turns make a full circle and the two sideways flips
    // cancel each other, so the rows must equal the copy again.
    window->action(CmdFlipTopBottom)->trigger();
    for (int i = 0; i < 4; ++i) window->action(CmdRotate)->trigger();
    window->action(CmdFlipLeftRight)->trigger();
    window->action(CmdFlipLeftRight)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(rows(), a);
    // Off although eight commands have run, because the rows are back where they started.
    EXPECT_FALSE(window->button(BtnUndo)->isEnabled());
}

TEST_F(EditMenuTest, TheTurnIsOffForTheExtendedSet) {
    start("/E");
    EXPECT_FALSE(window->action(CmdRotate)->isEnabled());
    EXPECT_TRUE(window->action(CmdFlipLeftRight)->isEnabled());
    // The menu must follow a change of set while the window is open, not just the switch it was
    // started with.
    window->action(CmdTemplateStandard)->trigger();
    QTest::qWait(20);
    EXPECT_TRUE(window->action(CmdRotate)->isEnabled());
}

TEST_F(EditMenuTest, AltEOpensBearbeiten) {
    start();
    keys(Qt::Key_E, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    // The ampersand marks the following e as the Alt key's letter and remains part of the title.
    EXPECT_EQ(popup->title(), "B&earbeiten");
    popup->close();
}

TEST_F(EditMenuTest, KeysSelectCharactersAndTheButtonsKeepTheirs) {
    start();
    // The steps below rely on this button having the focus: the letter must get past it, and Space
    // must press it.
    ASSERT_EQ(QApplication::focusWidget(), window->button(BtnShiftUp));
    QTest::keyClicks(QApplication::focusWidget(), "A");
    EXPECT_EQ(window->codeField()->text(), "41h");
    // Right adds 1 to the code and Down adds 16, one row of the table: 41h, 42h, 52h.
    keys(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window->codeField()->text(), "42h");
    keys(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(window->codeField()->text(), "52h");
    EXPECT_EQ(QApplication::focusWidget(), window->button(BtnShiftUp));

    // Space still presses the focused button, Tab still moves on, Escape does nothing.
    const GlyphRows before = rows();
    keys(Qt::Key_Space);
    // The rows moved up by one, so the button was pressed; the unchanged code shows that Space was
    // not taken as a character to select.
    EXPECT_EQ(rows()[0], before[1]);
    EXPECT_EQ(window->codeField()->text(), "52h");
    keys(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->button(BtnShiftUp));
    keys(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->codeField()->text(), "52h");
}

TEST_F(EditMenuTest, TooltipsTellWhatTheMouseDoes) {
    start();
    // The event is sent directly, so the test need not wait for the mouse to rest.
    QHelpEvent over(QEvent::ToolTip, squareAt(3, 3), canvas()->mapToGlobal(squareAt(3, 3)));
    QApplication::sendEvent(canvas(), &over);
    EXPECT_EQ(QToolTip::text(),
              QString::fromUtf8(text::kMagnifierHint.data(),
                                static_cast<qsizetype>(text::kMagnifierHint.size())));
    QHelpEvent elsewhere(QEvent::ToolTip, {10, 380}, canvas()->mapToGlobal(QPoint(10, 380)));
    QApplication::sendEvent(canvas(), &elsewhere);
    // Qt hides a tooltip after a short delay, so this waits up to 40 * 50 ms, two seconds, and
    // stops as soon as it is gone.
    for (int i = 0; i < 40 && QToolTip::isVisible(); ++i) QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
}  // namespace orb7::qt
