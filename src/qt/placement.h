#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "app/dialog_units.h"
#include "qt/qt_text.h"

namespace orb7::qt {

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
