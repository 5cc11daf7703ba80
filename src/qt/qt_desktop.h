/*
 * Carries out the core's requests for messages, file names, status, controls, painting and dialogs
 * on a main window it refers to but does not own. Information dialogs stay open beside that
 * window; those still open are deleted by the destructor, because they may use this object and its
 * link state.
 */
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/link_state.h"
#include "platform/desktop.h"

namespace orb7::qt {

class Window;

// The core's requests carried out on the main window and Qt's dialogs.
class QtDesktop final : public Desktop {
  public:
    explicit QtDesktop(Window& window);
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    Answer messageBox(const MessageRequest& request) override;
    std::optional<std::string> openFileName(const FileRequest& request) override;
    std::optional<std::string> saveFileName(const FileRequest& request) override;
    void setStatus(StatusField field, const std::string& text) override;
    void checkMenuItem(int id, bool checked) override;
    void enableControl(Control control, bool enabled) override;
    void setCodeField(const std::string& text) override;
    void invalidate(const Rect& region) override;
    void repaintNow() override;
    std::optional<Raster> captureClient(const Rect& rect) override;
    void openUrl(const std::string& url) override;
    void endWindow() override;
    void showHelpDialog() override;
    void showAuthorDialog() override;

  private:
    // Serves both file name calls; a cancelled dialog gives no value and leaves lastFilterIndex_
    // as it was.
    std::optional<std::string> askFileName(const FileRequest& request, bool save);

    Window& window_;
    LinkState links_;
    // Information dialogs have no owner but use this desktop; they end with it.
    std::vector<QPointer<QWidget>> dialogs_;
    // A place in the list, not a filter: after "all files" it is 1, and a dialog with a single
    // filter then falls back to its first.
    int lastFilterIndex_ = 0;
};

}  // namespace orb7::qt
