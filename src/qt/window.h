#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "dialogs/link_state.h"
#include "platform/desktop.h"

class QAction;

namespace orb7::qt {

class Canvas;
class SampleWindow;

// The main window: menu, client area with the controls, status bar. It turns Qt events
// into calls of the core's MainWindow and carries out the core's requests as the Desktop.
class Window final : public QMainWindow, public Desktop {
    Q_OBJECT

  public:
    Window(const StartOptions& options, Layout layout, std::string startDirectory);
    ~Window() override;

    MainWindow& core() { return *core_; }
    Canvas* canvas() const { return canvas_; }
    QPushButton* button(int id) const;
    QAction* action(int id) const;
    QLabel* statusLabel(StatusField field) const;
    QLabel* codeField() const { return codeField_; }
    SampleWindow* sampleWindow() const { return sample_; }

    // Desktop
    Answer messageBox(const MessageRequest& request) override;
    std::optional<std::string> openFileName(const FileRequest& request) override;
    std::optional<std::string> saveFileName(const FileRequest& request) override;
    void setStatus(StatusField field, const std::string& text) override;
    void checkMenuItem(int id, bool checked) override;
    void enableMenuItem(int id, bool enabled) override;
    void enableControl(Control control, bool enabled) override;
    void setCodeField(const std::string& text) override;
    void invalidate(const Rect& region) override;
    void repaintNow() override;
    std::optional<Raster> captureClient(const Rect& rect) override;
    void openUrl(const std::string& url) override;
    void endWindow() override;
    void showHelpDialog() override;
    void showAuthorDialog() override;
    void showSampleText() override;
    void refreshSampleText() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenu();
    void buildControls(Layout layout);
    void buildStatusBar();
    std::optional<std::string> askFileName(const FileRequest& request, bool save);

    std::unique_ptr<MainWindow> core_;
    Canvas* canvas_ = nullptr;
    QLabel* codeField_ = nullptr;
    std::map<int, QPushButton*> buttons_;
    std::map<int, QAction*> actions_;
    QLabel* status_[3] = {};
    LinkState links_;
    // Information dialogs have no owner but use this window; they end with it.
    std::vector<QPointer<QWidget>> dialogs_;
    SampleWindow* sample_ = nullptr;  // a child window, made when first asked for
    int lastFilterIndex_ = 0;
    bool ending_ = false;
    bool shownOnce_ = false;
};

}  // namespace orb7::qt
