#pragma once

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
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

// Like a dialog with the centre style: the middle of the screen under the pointer. Called
// before the window is first shown, so that the position is the frame's, wherever the window
// manager's frame will reach: the title bar then lies inside the area too.
inline void centreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window->move(placedInside(screen->availableGeometry(), window->frameGeometry().size()));
}

}  // namespace orb7::qt
