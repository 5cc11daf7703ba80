#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>

#include "app/session.h"
#include "app/startup.h"
#include "platform/desktop.h"

class QAction;

namespace orb7::qt {

class Canvas;
class QtDesktop;

// The main window: menu, client area with the controls, status bar. It turns Qt events
// into calls of the core's Session; its QtDesktop carries out the core's requests.
class Window final : public QMainWindow {
    Q_OBJECT

  public:
    Window(const StartOptions& options, DialogVariant variant, std::string startDirectory);
    ~Window() override;

    Session& core() { return *core_; }
    Canvas* canvas() const { return canvas_; }
    QPushButton* button(int id) const;
    QAction* action(int id) const;
    QLabel* statusLabel(StatusField field) const;
    QLabel* codeField() const { return codeField_; }

    Desktop& desktop();
    // Closes the window without asking the core.
    void end();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenu();
    void buildControls(DialogVariant variant);
    void buildStatusBar();

    std::unique_ptr<QtDesktop> desktop_;
    std::unique_ptr<Session> core_;
    Canvas* canvas_ = nullptr;
    QLabel* codeField_ = nullptr;
    std::map<int, QPushButton*> buttons_;
    std::map<int, QAction*> actions_;
    QLabel* status_[3] = {};
    bool ending_ = false;
    bool shownOnce_ = false;
};

}  // namespace orb7::qt
