#pragma once

#include <QWidget>

class QLineEdit;

namespace orb7 {
class Session;
}

namespace orb7::qt {

class SampleCanvas;

// "Probetext": a line to type in and the text set below it in the character set, as the
// core paints it. Not modal; it stays open beside the main window and follows every change.
class SampleWindow final : public QWidget {
    Q_OBJECT

  public:
    SampleWindow(Session& core, QWidget* mainWindow);

    // The set, the edited rows or the colours changed.
    void refresh();
    // Shows the window, beside the main window the first time, and puts the cursor in its line.
    void open();

    QLineEdit* line() const { return line_; }
    QWidget* canvas() const;

  private:
    QWidget* mainWindow_;
    QLineEdit* line_ = nullptr;
    SampleCanvas* canvas_ = nullptr;
    bool placed_ = false;
};

}  // namespace orb7::qt
