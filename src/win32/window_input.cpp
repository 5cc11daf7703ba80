// The main window's mouse and keyboard input for the core.
#include <windows.h>
#include <windowsx.h>

#include <array>

#include "win32/wide.h"
#include "win32/window.h"

namespace orb7::win32 {
namespace {

bool isEditField(HWND hwnd) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(hwnd, name.data(), static_cast<int>(name.size()));
    return CompareStringOrdinal(name.data(), -1, L"Edit", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

void Window::mouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A double click is two presses; the second must not be lost in the magnifier.
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetCapture(hwnd_);  // a drag leaving the window still ends here
            core_->leftButton(p);
            return;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            SetCapture(hwnd_);
            core_->rightButton(p);
            return;
        default:
            break;
    }
    // Motion and release: the buttons still held, which no longer counts the released one.
    const MouseButtons held{(wParam & MK_LBUTTON) != 0, (wParam & MK_RBUTTON) != 0};
    core_->mouseMove(p, held);
    if (message != WM_MOUSEMOVE && !held.left && !held.right && GetCapture() == hwnd_)
        ReleaseCapture();
}

// A character typed on the main window or one of its buttons; edit fields keep theirs.
// Without Alt, as Alt with a letter is a mnemonic (WM_SYSCHAR) and never arrives here.
bool Window::typed(const MSG& msg) {
    if (msg.hwnd != hwnd_ && (!IsChild(hwnd_, msg.hwnd) || isEditField(msg.hwnd))) return false;
    const wchar_t unit = static_cast<wchar_t>(msg.wParam);
    // Printable ASCII selects its code; the rest (Tab, Enter, Space) works the dialog.
    if (unit <= L' ' || unit > L'~') return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    core_->keyTyped(narrow(std::wstring_view(&unit, 1)), ctrl, alt);
    return true;
}

bool Window::preTranslate(MSG& msg) {
    if (!hwnd_) return false;
    const bool ours = msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd);
    if (ours && accelerators_ && TranslateAcceleratorW(hwnd_, accelerators_, &msg)) return true;
    if (sample_ && sample_->hwnd() && IsDialogMessageW(sample_->hwnd(), &msg)) return true;
    if (!ours) return false;
    if (msg.message == WM_CHAR && typed(msg)) return true;
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

}  // namespace orb7::win32
