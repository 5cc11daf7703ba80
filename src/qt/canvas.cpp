/*
 * Passes Qt's paint and mouse press events on to the core session, which must outlive the widget
 * because it is held by reference.
 */
#include "qt/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/session.h"
#include "qt/qt_surface.h"

namespace orb7::qt {

Canvas::Canvas(Session& core, QWidget* parent) : QWidget(parent), core_(core) {
    setAutoFillBackground(true);  // invalidated regions are erased before each paint
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtSurface surface(painter);
    const QRect r = event->rect();
    // QRect's right and bottom are the last pixels inside, the core's the first outside: an area
    // from 0 to 9 is passed as 0 to 10.
    core_.paint(surface, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        core_.leftButton({p.x(), p.y()});
    else if (event->button() == Qt::RightButton)
        core_.rightButton({p.x(), p.y()});
}

}  // namespace orb7::qt
