/*
 * Shows a line to type in and, below it, its text painted by the core in the character set. open
 * creates the windows on first use, and fit sizes line, canvas and frame to the text. A change in
 * the line returns through frameProc to refresh, which fits again and invalidates the canvas; the
 * painting then reads the text and the core's state afresh, so no copy can go stale. Closing hides
 * the window, and the destructor destroys it unless its owner already has.
 */
#include "win32/sample_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/session.h"
#include "screen/sample_text.h"
#include "texts/extras_texts.h"
#include "win32/gdi_surface.h"
#include "win32/wide.h"

namespace orb7::win32 {
namespace {

constexpr wchar_t kFrameClass[] = L"Orb7SampleText";
constexpr wchar_t kCanvasClass[] = L"Orb7SampleCanvas";
constexpr int kLineId = 100;
constexpr int kCanvasId = 101;
constexpr int kMargin = 8;
// Enough for a few lines of test text; more would only make the window taller than a screen.
constexpr int kMaxSampleLength = 256;

// Null until create has stored the pointer, so messages sent while a window is being created go to
// the default procedure.
SampleWindow* ownerOf(HWND hwnd) {
    return reinterpret_cast<SampleWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void registerClasses(HINSTANCE instance, WNDPROC frame, WNDPROC canvas) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands for a brush as its index plus one, which keeps index 0 apart from a
    // null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpfnWndProc = frame;
    wc.lpszClassName = kFrameClass;
    RegisterClassExW(&wc);       // fails harmlessly when a second window registers it again
    wc.hbrBackground = nullptr;  // the core fills every pixel
    wc.lpfnWndProc = canvas;
    wc.lpszClassName = kCanvasClass;
    RegisterClassExW(&wc);
}

// UTF-16 to code points; a lone surrogate becomes U+FFFD, which the set has no code for.
std::u32string codePoints(std::wstring_view wide) {
    std::u32string out;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto unit = static_cast<char32_t>(wide[i]);
        // A pair needs a high half followed by a low one. D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) +
                          (static_cast<char32_t>(wide[i + 1]) - 0xDC00));
            // The low half is used up; read again, it would count as a lone surrogate.
            ++i;
        } else {
            out.push_back(unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit);
        }
    }
    return out;
}

// Right of the main window where the work area has room, else left, below or above it;
// where none has room, at the work area's right edge.
POINT besideWindow(HWND main, SIZE size) {
    RECT frame{};
    GetWindowRect(main, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The monitor that holds most of the main window. Its work area need not start at 0, so the
    // candidates are compared with its own edges.
    GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& room = monitor.rcWork;
    constexpr int gap = 8;
    const std::array<POINT, 4> candidates{{
        {frame.right + gap, frame.top},
        {frame.left - gap - size.cx, frame.top},
        {frame.left, frame.bottom + gap},
        {frame.left, frame.top - gap - size.cy},
    }};
    // The first place that fits entirely wins. With a work area up to 1920 and a frame ending at
    // 1500, a width of 400 ends at 1908 and stays right; 420 would end at 1928, so the left side
    // is tried next.
    for (const POINT& p : candidates)
        if (p.x >= room.left && p.y >= room.top && p.x + size.cx <= room.right &&
            p.y + size.cy <= room.bottom)
            return p;
    // The inner maximum keeps the bounds of clamp in order when the window is taller than the work
    // area; its top edge then stays in sight.
    return {std::max(room.left, room.right - size.cx),
            std::clamp(frame.top, room.top, std::max(room.top, room.bottom - size.cy))};
}

}  // namespace

SampleWindow::SampleWindow(HINSTANCE instance, Session& core, HWND mainWindow)
    : instance_(instance), core_(core), main_(mainWindow) {}

SampleWindow::~SampleWindow() {
    // An owned window goes down with its owner, so the handle may be dead before this object is.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void SampleWindow::create() {
    registerClasses(instance_, frameProc, canvasProc);
    const std::wstring title = widen(text::titleOf(text::kSampleTextItem));
    // Created without WS_VISIBLE and with sizes that are placeholders: fit sets the real ones
    // before open shows the window.
    hwnd_ =
        CreateWindowExW(0, kFrameClass, title.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                        CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, main_, nullptr, instance_, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    line_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", widen(text::kSampleDefault).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 10, 10, hwnd_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLineId)), instance_, nullptr);
    // The main window's font, as every box of the program has it.
    SendMessageW(line_, WM_SETFONT, SendMessageW(main_, WM_GETFONT, 0, 0), FALSE);
    SendMessageW(line_, EM_LIMITTEXT, kMaxSampleLength, 0);
    canvas_ = CreateWindowExW(0, kCanvasClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCanvasId)), instance_,
                              nullptr);
    // The canvas has a window procedure of its own and so needs the pointer as well.
    SetWindowLongPtrW(canvas_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::u32string SampleWindow::text() const {
    // One more for the terminating null. The length asked for beforehand may be too large, so the
    // count GetWindowTextW returns decides how much is converted.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(GetWindowTextLengthW(line_)) + 1);
    const int length = GetWindowTextW(line_, buffer.data(), static_cast<int>(buffer.size()));
    return codePoints({buffer.data(), static_cast<std::size_t>(std::max(length, 0))});
}

void SampleWindow::fit() {
    const Rect r = sampleTextBounds(text(), kSampleColumns, core_.image().extended);
    HDC dc = GetDC(line_);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(line_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(line_, dc);
    const int lineHeight = metrics.tmHeight + 8;
    MoveWindow(line_, kMargin, kMargin, r.width(), lineHeight, TRUE);
    MoveWindow(canvas_, kMargin, 2 * kMargin + lineHeight, r.width(), r.height(), TRUE);
    RECT frame{0, 0, r.width() + 2 * kMargin, r.height() + lineHeight + 3 * kMargin};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SampleWindow::refresh() {
    // Changes to a hidden window can be skipped, as open fits and invalidates it before it is used
    // again.
    if (!hwnd_ || !IsWindowVisible(hwnd_)) return;
    fit();
    InvalidateRect(canvas_, nullptr, FALSE);
}

void SampleWindow::open() {
    if (!hwnd_) create();
    fit();
    // After fit, because the place depends on the size; and once only, so that a window the user
    // has moved stays there.
    if (!placed_) {
        placed_ = true;
        RECT r{};
        GetWindowRect(hwnd_, &r);
        const POINT p = besideWindow(main_, {r.right - r.left, r.bottom - r.top});
        SetWindowPos(hwnd_, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd_, SW_SHOW);
    InvalidateRect(canvas_, nullptr, FALSE);
    SetForegroundWindow(hwnd_);
    SetFocus(line_);
}

void SampleWindow::paintCanvas() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(canvas_, &ps);
    {
        RECT client{};
        GetClientRect(canvas_, &client);
        // The inner block ends the surface's life before EndPaint takes the context back.
        GdiSurface surface(dc);
        const std::u32string shown = text();
        paintSampleText(surface, {0, 0, client.right, client.bottom},
                        {core_.image(), core_.edit().workingRows, core_.edit().currentCode,
                         core_.mode(), shown, kSampleColumns});
    }
    EndPaint(canvas_, &ps);
}

LRESULT CALLBACK SampleWindow::frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SampleWindow* self = ownerOf(hwnd);
    if (self) {
        switch (message) {
            case WM_COMMAND:
                // Each edit of the line can change the number of rows, so the windows are fitted
                // again, not just repainted.
                if (LOWORD(wParam) == kLineId && HIWORD(wParam) == EN_CHANGE) self->refresh();
                return 0;
            case WM_CLOSE:
                // Kept for the next time, with its text and place.
                ShowWindow(hwnd, SW_HIDE);
                return 0;
            default:
                break;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SampleWindow::canvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SampleWindow* self = ownerOf(hwnd);
    if (self && message == WM_PAINT) {
        self->paintCanvas();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orb7::win32
