#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "support/temp_dir.h"
#include "win32/wide.h"
#include "win32/window.h"

namespace orb7::test {

// Handles every message waiting in this thread's queue, as the dialog's loop would.
inline void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

inline std::wstring className(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

inline std::vector<HWND> children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A child's rectangle in its parent's client pixels.
inline Rect clientRectOf(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// The shown top-level window of this thread with that caption, or null.
inline HWND findWindow(const std::wstring& caption) {
    struct Search {
        std::wstring caption;
        HWND found = nullptr;
    } search{caption};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            if (IsWindowVisible(hwnd) && windowText(hwnd) == s.caption) {
                s.found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Once a window with `caption` is up (in whatever modal loop runs by then), hands it to
// `handle`. Timers of this thread fire in every loop, the message box's and the dialogs'.
class WhenShown {
  public:
    WhenShown(std::wstring caption, std::function<void(HWND)> handle) {
        pending().push_back({std::move(caption), std::move(handle)});
        if (!timer_) timer_ = SetTimer(nullptr, 0, 20, &WhenShown::tick);
    }
    // Fails the test for every window that never came up.
    static void expectAllShown() {
        for (const auto& p : pending())
            ADD_FAILURE() << "never shown: " << win32::narrow(p.caption);
        pending().clear();
    }

  private:
    struct Pending {
        std::wstring caption;
        std::function<void(HWND)> handle;
    };
    static std::vector<Pending>& pending() {
        static std::vector<Pending> list;
        return list;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        auto& list = pending();
        if (list.empty()) return;
        HWND hwnd = findWindow(list.front().caption);
        if (!hwnd) return;
        const auto handle = std::move(list.front().handle);
        list.erase(list.begin());
        handle(hwnd);
    }
    static inline UINT_PTR timer_ = 0;
};

// The button of a dialog or message box with that id, clicked as the user would.
inline void click(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// The text of a message box: its only static text that is not empty.
inline std::wstring boxText(HWND box) {
    for (HWND child : children(box))
        if (className(child) == L"Static" && !windowText(child).empty()) return windowText(child);
    return {};
}

// Wine gives a window no driver without an X display; then there is nothing to test.
inline bool haveDisplay() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

// The program's main window, created without a loop of its own; the test drives it.
class Win32Test : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no X display for Wine (run under Xvfb)";
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
    }
    void TearDown() override {
        WhenShown::expectAllShown();
        window.reset();
        pump();
    }
    void start(const char* argument = "", DialogVariant variant = DialogVariant::Small) {
        window = std::make_unique<win32::Window>(GetModuleHandleW(nullptr), parseSwitches(argument),
                                                 variant, utf8FromPath(dir.path()));
        hwnd = window->create();
        ASSERT_NE(hwnd, nullptr);
        UpdateWindow(hwnd);
        pump();
    }
    HWND item(int id) const { return GetDlgItem(hwnd, id); }
    std::wstring status(StatusField field) const {
        wchar_t text[300] = {};
        SendMessageW(window->statusBar(), SB_GETTEXTW, static_cast<WPARAM>(field),
                     reinterpret_cast<LPARAM>(text));
        return text;
    }
    bool checked(int id) const {
        return (GetMenuState(GetMenu(hwnd), static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    void command(int id, int notification = 0) {
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, notification), 0);
        pump();
    }
    void leftClick(int x, int y) {
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        UpdateWindow(hwnd);
        pump();
    }
    // A pixel of the client area as the screen shows it.
    Rgb pixel(int x, int y) {
        UpdateWindow(hwnd);
        HDC dc = GetDC(hwnd);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(hwnd, dc);
        return {GetRValue(c), GetGValue(c), GetBValue(c)};
    }

    TempDir dir;
    std::unique_ptr<win32::Window> window;
    HWND hwnd = nullptr;
};

}  // namespace orb7::test
