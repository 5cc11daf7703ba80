#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/raster.h"

namespace orb7 {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };
// Who owns a message box: the main window, or nobody (task-modal).
enum class Owner { MainWindow, None };

struct MessageRequest {
    std::string caption;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
    Owner owner = Owner::MainWindow;
    friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

enum class FileFilter {
    Binary,       // "Binärdateien (*.bin)"
    BinaryOrAll,  // "Binärdateien (*.bin)", "Alle Dateien (*.*)"
    Picture,      // "Bitmapdateien (*.bmp)"
};

struct FileRequest {
    std::string title;
    FileFilter filter = FileFilter::Binary;
    std::string proposedName;  // empty for none
    friend bool operator==(const FileRequest&, const FileRequest&) = default;
};

// The three fields of the status bar.
enum class StatusField { Name = 0, Size = 1, Kind = 2 };

// The controls that the program enables and disables.
enum class Control { CommitButton, UndoButton };

// The program's view of the windowing system. Paths are UTF-8.
class Desktop {
  public:
    virtual ~Desktop() = default;

    virtual Answer messageBox(const MessageRequest& request) = 0;
    // The chosen full path, or nothing after Cancel. Open insists on an existing file.
    virtual std::optional<std::string> openFileName(const FileRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileRequest& request) = 0;

    virtual void setStatus(StatusField field, const std::string& text) = 0;
    virtual void checkMenuItem(int id, bool checked) = 0;
    virtual void enableControl(Control control, bool enabled) = 0;
    virtual void setCodeField(const std::string& text) = 0;

    // Schedules a repaint of the region, background erased first.
    virtual void invalidate(const Rect& region) = 0;
    // Paints whatever is invalid right now, before returning.
    virtual void repaintNow() = 0;
    // The client area's pixels inside the rectangle as the screen shows them.
    virtual std::optional<Raster> captureClient(const Rect& rect) = 0;

    virtual void openUrl(const std::string& url) = 0;
    virtual void endWindow() = 0;
    virtual void showHelpDialog() = 0;
    virtual void showAuthorDialog() = 0;
};

}  // namespace orb7
