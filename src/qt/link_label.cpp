/*
 * Turns Qt's pointer events into events for the core's linkProcedure and carries out the effects
 * it returns. Enter, move, leave, left release and window deactivation all pass through handle,
 * which adds the field's size, whether its window is active and whether the pointer is being
 * watched. The effects are then applied in the order given, and some of them change the watching
 * flag that the next event will report.
 */
#include "qt/link_label.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orb7::qt {

LinkLabel::LinkLabel(LinkField field, LinkState& state, Desktop& desktop, QWidget* parent)
    : QLabel(parent), field_(field), state_(state), desktop_(desktop) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves over an inactive dialog do not count, so the first move after it became active
    // may be the one that starts the hover.
    setMouseTracking(true);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    // Entering counts as a move, so a hover can start without waiting for a further movement.
    handle(LinkEvent::Kind::MouseMove, event->position().toPoint());
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    handle(LinkEvent::Kind::MouseMove, event->position().toPoint());
}

// The point (-1, -1) lies outside the rectangle that handle passes, so a leave looks like a move
// beyond the field.
void LinkLabel::leaveEvent(QEvent*) { handle(LinkEvent::Kind::MouseMove, {-1, -1}); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        handle(LinkEvent::Kind::LeftButtonUp, event->position().toPoint());
}

void LinkLabel::handle(LinkEvent::Kind kind, QPoint pos) {
    const LinkEvent event{
        kind, field_, {pos.x(), pos.y()}, {0, 0, width(), height()}, isActiveWindow(), watching_};
    // The whole list of effects is settled before the first one is carried out.
    apply(linkProcedure(state_, event));
}

void LinkLabel::apply(const std::vector<LinkEffect>& effects) {
    for (const auto& effect : effects) {
        switch (effect.kind) {
            case LinkEffect::Kind::Capture:
                watching_ = true;
                break;
            case LinkEffect::Kind::Release:
                watching_ = false;
                break;
            case LinkEffect::Kind::Repaint:
                // Paints at once, so the new colour shows before a later effect in the list runs.
                repaint();
                break;
            case LinkEffect::Kind::HandCursor:
                setCursor(Qt::PointingHandCursor);
                break;
            case LinkEffect::Kind::OpenUrl:
                desktop_.openUrl(effect.url);
                break;
        }
    }
}

void LinkLabel::paintEvent(QPaintEvent*) {
    // The colour is read at each paint: the other field and other dialogs share the flag.
    const Rgb c = linkColour(state_);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(QColor(c.r, c.g, c.b));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

bool LinkLabel::event(QEvent* event) {
    // This event carries no position, so the pointer's screen position is mapped into the field.
    // QLabel still receives the event afterwards.
    if (event->type() == QEvent::WindowDeactivate && watching_)
        handle(LinkEvent::Kind::Deactivated, mapFromGlobal(QCursor::pos()));
    return QLabel::event(event);
}

}  // namespace orb7::qt
