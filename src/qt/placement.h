#pragma once

#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/dialog_units.h"
#include "qt/qt_text.h"

namespace orb7::qt {

// The stand-in for the layouts' 8-point MS Sans Serif at 96 dpi, shared by every window and
// dialog of the program so that they look alike.
inline QFont dialogFont() {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "Nimbus Sans", "sans-serif"});
    font.setPixelSize(11);
    return font;
}

// Our fonts run a little wider than the ones the layouts were drawn for. A text that would
// not fit `width` is set narrower first, and smaller only where that is not enough, rather
// than being cut.
inline QFont fittedFont(QFont font, const QString& text, int width) {
    const auto needed = [&text](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text); };
    const int full = needed(font);
    if (full <= width) return font;
    font.setStretch(std::max(85, 100 * width / full));
    while (font.pixelSize() > 7 && needed(font) > width) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A control's place given in dialog units, in pixels.
inline QRect placeInUnits(int x, int y, int width, int height) {
    return toQRect(unitsToPixels(x, y, width, height));
}

// Where a window's frame goes in a screen's free area: centred where it fits, otherwise
// against the area's left or top edge, so that the title bar and the menu stay in reach.
inline QPoint placedInside(const QRect& area, const QSize& frame) {
    const auto along = [](int start, int room, int size) {
        return start + std::max(0, (room - size) / 2);
    };
    return {along(area.left(), area.width(), frame.width()),
            along(area.top(), area.height(), frame.height())};
}

// The window manager's frame is known only once it has framed the window, around its first
// exposure and not always before it: a frame that then reaches outside the area is moved in.
// The window is looked at on that exposure and twice more soon after.
class FrameKeeper final : public QObject {
  public:
    // Call just after placing the window: a window moved by anyone else is left alone.
    explicit FrameKeeper(QWidget* window)
        : QObject(window), window_(window), placed_(window->geometry().topLeft()) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            keepInside();
            QTimer::singleShot(250, this, [this] { keepInside(); });
            QTimer::singleShot(1000, this, [this] {
                keepInside();
                deleteLater();
            });
        }
        return false;
    }

  private:
    void keepInside() {
        const QScreen* screen = window_->screen();
        if (!screen || window_->geometry().topLeft() != placed_) return;
        const QRect area = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        const QPoint inside = placedInside(area, frame.size());
        if (area.contains(frame) || frame.topLeft() == inside) return;
        window_->move(inside);
        placed_ = window_->geometry().topLeft();
    }

    QWidget* window_;
    QPoint placed_;
};

// Like a dialog with the centre style: the middle of the screen under the pointer.
inline void centreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    (void)window->winId();  // the window's handle, to watch for its first exposure
    window->move(placedInside(screen->availableGeometry(), window->frameGeometry().size()));
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(new FrameKeeper(window));
}

}  // namespace orb7::qt
