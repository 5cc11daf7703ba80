/*
 * Shows a line of typed text in a canvas painted with the session's current image, edited rows and
 * mode. An edit of the line runs refresh(), which fits the canvas to the text's bounds and then
 * queues a repaint. The canvas stores no text of its own: both steps read the line again. It holds
 * session and line by reference, so they must outlive its use.
 */
#include "qt/sample_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/session.h"
#include "qt/placement.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "screen/sample_text.h"
#include "texts/extras_texts.h"

namespace orb7::qt {

// Enough for a few lines of test text; more would only make the window taller than a screen.
constexpr int kMaxSampleLength = 256;

class SampleCanvas final : public QWidget {
  public:
    SampleCanvas(Session& core, const QLineEdit& line, QWidget* parent)
        : QWidget(parent), core_(core), line_(line) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Gives one element per code point: a surrogate pair becomes one here, though it counts as two
    // towards kMaxSampleLength.
    std::u32string text() const { return line_.text().toStdU32String(); }

    void fit() {
        const Rect r = sampleTextBounds(text(), kSampleColumns, core_.image().extended);
        if (size() != QSize(r.width(), r.height())) setFixedSize(r.width(), r.height());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtSurface surface(painter);
        const std::u32string shown = text();
        paintSampleText(surface, {0, 0, width(), height()},
                        {core_.image(), core_.edit().workingRows, core_.edit().currentCode,
                         core_.mode(), shown, kSampleColumns});
    }

  private:
    Session& core_;
    const QLineEdit& line_;
};

namespace {

// Right of the main window where the screen has room, else left, below or above it; where
// none has room, at the screen's right edge.
QPoint besideWindow(const QWidget* main, QSize size) {
    const QRect frame = main->frameGeometry();
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return frame.topRight();
    const QRect room = screen->availableGeometry();
    // The new window gets the same frame as the main one.
    size += frame.size() - main->geometry().size();
    constexpr int gap = 8;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1: a frame at left 100,
    // 400 wide, ends at 499, so the new one starts at 508.
    const QPoint candidates[] = {
        {frame.right() + 1 + gap, frame.top()},
        {frame.left() - gap - size.width(), frame.top()},
        {frame.left(), frame.bottom() + 1 + gap},
        {frame.left(), frame.top() - gap - size.height()},
    };
    for (const QPoint& p : candidates)
        if (room.contains(QRect(p, size))) return p;
    // A window larger than the screen starts at its left or top edge. The inner max also keeps
    // clamp's upper bound from falling below its lower one, which would be undefined.
    return {std::max(room.left(), room.right() + 1 - size.width()),
            std::clamp(frame.top(), room.top(),
                       std::max(room.top(), room.bottom() + 1 - size.height()))};
}

}  // namespace

SampleWindow::SampleWindow(Session& core, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow) {
    setWindowTitle(toQString(text::titleOf(text::kSampleTextItem)));
    setFont(dialogFont());
    line_ = new QLineEdit(toQString(text::kSampleDefault), this);
    line_->setMaxLength(kMaxSampleLength);
    canvas_ = new SampleCanvas(core, *line_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(line_);
    layout->addWidget(canvas_);
    connect(line_, &QLineEdit::textChanged, this, [this] { refresh(); });
    // The default text was set before the connection, so no signal has sized the canvas yet.
    canvas_->fit();
}

QWidget* SampleWindow::canvas() const { return canvas_; }

void SampleWindow::refresh() {
    canvas_->fit();
    canvas_->update();
}

void SampleWindow::open() {
    refresh();
    if (!placed_) {
        placed_ = true;
        // The window has not been shown yet; without this, size() would not reflect the layout
        // when the place is chosen.
        adjustSize();
        move(besideWindow(mainWindow_, size()));
    }
    show();
    raise();
    activateWindow();
    line_->setFocus(Qt::OtherFocusReason);
}

}  // namespace orb7::qt
