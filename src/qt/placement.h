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

// Like a dialog with the centre style: the middle of the screen under the pointer.
inline void centreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize size = window->frameGeometry().size();
    window->move(screen->availableGeometry().center() -
                 QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace orb7::qt
