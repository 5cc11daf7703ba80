#include "qt/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "app/session.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"

namespace orb7::qt {

Canvas::Canvas(Session& core, QWidget* parent) : QWidget(parent), core_(core) {
    setAutoFillBackground(true);  // invalidated regions are erased before each paint
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtSurface surface(painter);
    const QRect r = event->rect();
    core_.paint(surface, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

bool Canvas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const QPoint p = static_cast<QHelpEvent*>(event)->pos();
    if (const auto hint = core_.hint({p.x(), p.y()})) {
        const QRect area = toQRect(hint->area);
        QToolTip::showText(mapToGlobal(QPoint(hint->anchor.x, hint->anchor.y)),
                           toQString(hint->text), this, area);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        core_.leftButton({p.x(), p.y()});
    else if (event->button() == Qt::RightButton)
        core_.rightButton({p.x(), p.y()});
}

namespace {

void reportMotion(Session& core, const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    core.mouseMove({p.x(), p.y()}, {event->buttons().testFlag(Qt::LeftButton),
                                    event->buttons().testFlag(Qt::RightButton)});
}

}  // namespace

void Canvas::mouseMoveEvent(QMouseEvent* event) { reportMotion(core_, event); }

// After the release the event's buttons no longer hold the one let go.
void Canvas::mouseReleaseEvent(QMouseEvent* event) { reportMotion(core_, event); }

}  // namespace orb7::qt
