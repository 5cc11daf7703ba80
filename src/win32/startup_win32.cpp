/*
 * Supplies what the program asks of the system at start: the desktop font's height, the command
 * line and the working directory.
 */
#include "win32/startup_win32.h"

#include <windows.h>

#include <vector>

#include "win32/wide.h"

namespace orb7::win32 {

int desktopFontHeight() {
    HWND desktop = GetDesktopWindow();
    HDC dc = GetWindowDC(desktop);
    // In MM_TEXT one logical unit is one pixel, so tmHeight needs no conversion.
    const int oldMode = SetMapMode(dc, MM_TEXT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetMapMode(dc, oldMode);
    ReleaseDC(desktop, dc);
    return static_cast<int>(metrics.tmHeight);
}

std::string commandLine() { return narrow(GetCommandLineW()); }

std::string currentDirectory() {
    // Asked with no buffer, the call returns the length needed.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> buffer(length + 1);
    const DWORD written = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    // Zero is a failure; a count as large as the buffer means the path no longer fitted. Both give
    // an empty string.
    if (written == 0 || written >= buffer.size()) return {};
    return narrow({buffer.data(), written});
}

}  // namespace orb7::win32
