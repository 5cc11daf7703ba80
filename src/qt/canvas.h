#pragma once

#include <QWidget>

namespace orb7 {
class Session;
}

namespace orb7::qt {

// The client area: the core paints it and receives its mouse presses.
class Canvas final : public QWidget {
    Q_OBJECT

  public:
    Canvas(Session& core, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Session& core_;
};

}  // namespace orb7::qt
