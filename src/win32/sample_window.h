#pragma once

#include <windows.h>

#include <string>

namespace orb7 {
class Session;
}

namespace orb7::win32 {

// "Probetext": a line to type in and the text set below it in the character set, as the
// core paints it. Not modal; owned by the main window, beside which it opens.
class SampleWindow {
  public:
    SampleWindow(HINSTANCE instance, Session& core, HWND mainWindow);
    ~SampleWindow();
    SampleWindow(const SampleWindow&) = delete;
    SampleWindow& operator=(const SampleWindow&) = delete;

    // Shows the window, beside the main window the first time, with the cursor in its line.
    void open();
    // The set, the edited rows or the colours changed.
    void refresh();

    HWND hwnd() const { return hwnd_; }
    HWND line() const { return line_; }
    HWND canvas() const { return canvas_; }
    std::u32string text() const;

  private:
    static LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK canvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void create();
    // Canvas and frame as large as the text needs.
    void fit();
    void paintCanvas();

    HINSTANCE instance_;
    Session& core_;
    HWND main_;
    HWND hwnd_ = nullptr;
    HWND line_ = nullptr;
    HWND canvas_ = nullptr;
    bool placed_ = false;
};

}  // namespace orb7::win32
