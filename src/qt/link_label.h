#pragma once

#include <QLabel>
#include <vector>

#include "dialogs/link_state.h"
#include "platform/desktop.h"

namespace orb7::qt {

// A clickable field of the author dialog. Its mouse events go through the core's hover
// logic; it paints in the colour of the flag it shares with every other link field. Where
// the logic captures the mouse to see the pointer leave, the field takes Qt's leave event.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    LinkLabel(LinkField field, LinkState& state, Desktop& desktop, QWidget* parent);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void handle(LinkEvent::Kind kind, QPoint pos);
    void apply(const std::vector<LinkEffect>& effects);

    LinkField field_;
    LinkState& state_;
    Desktop& desktop_;
    // The pointer is being watched until it leaves: the logic's mouse capture.
    bool watching_ = false;
};

}  // namespace orb7::qt
