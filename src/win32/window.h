#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "app/startup.h"
#include "dialogs/link_state.h"
#include "platform/desktop.h"
#include "win32/sample_window.h"

namespace orb7::win32 {

// The main window: a dialog built from the layout's table, with the menu and the status bar.
// It turns window messages into calls of the core's Session and carries out the core's
// requests as the Desktop.
class Window final : public Desktop {
  public:
    Window(HINSTANCE instance, const StartOptions& options, DialogVariant variant,
           std::string startDirectory);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The program: shows the window as a modal dialog without owner until it ends.
    void run();
    // Tests: creates the window and returns; the caller's message loop drives it.
    HWND create();

    HWND hwnd() const { return hwnd_; }
    HWND statusBar() const { return status_; }
    Session& core() { return *core_; }
    bool ended() const { return ended_; }
    SampleWindow* sampleWindow() const { return sample_.get(); }
    // The message loop's part: the shortcuts, typed characters and the dialogs' keys. True
    // when the message was handled and must not be dispatched.
    bool preTranslate(MSG& msg);

    // Desktop
    Answer messageBox(const MessageRequest& request) override;
    std::optional<std::string> openFileName(const FileRequest& request) override;
    std::optional<std::string> saveFileName(const FileRequest& request) override;
    void setStatus(StatusField field, const std::string& text) override;
    void checkMenuItem(int id, bool checked) override;
    void enableMenuItem(int id, bool enabled) override;
    void enableControl(Control control, bool enabled) override;
    void setCodeField(const std::string& text) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void invalidate(const Rect& region) override;
    void repaintNow() override;
    std::optional<Raster> captureClient(const Rect& rect) override;
    void openUrl(const std::string& url) override;
    void endWindow() override;
    void showHelpDialog() override;
    void showAuthorDialog() override;
    void showSampleText() override;
    void refreshSampleText() override;

  private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void initialise();
    void buildMenu();
    void buildStatusBar();
    void fitAroundLayout(int width, int height);
    void paint();
    void mouse(UINT message, WPARAM wParam, LPARAM lParam);
    bool typed(const MSG& msg);
    void closeRequest();
    std::optional<std::string> askFileName(const FileRequest& request, bool save);
    void runInfoDialog(bool author);

    HINSTANCE instance_;
    DialogVariant variant_;
    std::unique_ptr<Session> core_;
    HWND hwnd_ = nullptr;
    HWND status_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::unique_ptr<SampleWindow> sample_;
    LinkState links_;
    // Open information dialogs, newest last; they end with the main window.
    std::vector<HWND> infoDialogs_;
    DWORD lastFilterIndex_ = 1;
    bool ended_ = false;
};

}  // namespace orb7::win32
