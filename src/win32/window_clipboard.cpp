// The main window's clipboard: text only, as UTF-16 for every program to read.
#include <windows.h>

#include <cstring>

#include "win32/wide.h"
#include "win32/window.h"

namespace orb7::win32 {

std::string Window::clipboardText() {
    if (!OpenClipboard(hwnd_)) return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Bounded by the block's size: the null at its end is the writer's promise only.
            const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
            text = narrow({wide, wcsnlen(wide, units)});
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void Window::setClipboardText(const std::string& text) {
    const std::wstring wide = widen(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return;
    if (void* target = GlobalLock(block)) {
        std::memcpy(target, wide.c_str(), bytes);
        GlobalUnlock(block);
    }
    if (!OpenClipboard(hwnd_)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // Taken over by the clipboard once it is set; still ours when it is not.
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    CloseClipboard();
}

}  // namespace orb7::win32
