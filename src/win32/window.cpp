/*
 * Puts the core on a Windows main window, a modeless dialog: messages become calls to the Session,
 * and the core calls back to set texts, menus and controls, to repaint and to capture pixels. run
 * creates the window and pumps messages until endWindow sets ended_. WM_INITDIALOG stores the
 * object and runs initialise, so the core is already open when create returns. The information
 * dialogs run loops of their own on top of this one and are listed in infoDialogs_, so that
 * endWindow can end them first.
 */
#include "win32/window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

#include "app/dialog_controls.h"
#include "app/ids.h"
#include "app/menu.h"
#include "screen/regions.h"
#include "win32/accelerators.h"
#include "win32/gdi_surface.h"
#include "win32/info_dialogs.h"
#include "win32/layout_templates.h"
#include "win32/wide.h"

namespace orb7::win32 {
namespace {

constexpr int kStatusBarId = 200;

Window* windowOf(HWND hwnd) {
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, DWLP_USER));
}

// Loaded at the exact size the system asks for, and without LR_SHARED, so the destructor has to
// destroy it.
HICON loadIcon(HINSTANCE instance, int sizeMetric) {
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, size, size, 0));
}

}  // namespace

// The Session receives this object while hwnd_ is still null; core_->open() at the end of
// initialise tells it that the window stands.
Window::Window(HINSTANCE instance, const StartOptions& options, DialogVariant variant,
               std::string startDirectory)
    : instance_(instance),
      variant_(variant),
      core_(std::make_unique<Session>(*this, options, std::move(startDirectory))) {}

Window::~Window() {
    // A window is left here when run has not reached its end. It goes first, as it still uses the
    // icons.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

// A modeless dialog with a loop of its own, as a modal one would leave no room for the
// shortcuts.
void Window::run() {
    if (!create()) return;
    ShowWindow(hwnd_, SW_SHOW);
    MSG msg;
    // ended_ is tested first, so the loop does not wait for another message after the end.
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, and both stop it.
    while (!ended_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A message that preTranslate has used must not reach the window a second time.
        if (preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DestroyWindow(hwnd_);
    // Cleared so that the destructor does not take the old handle for a living window.
    hwnd_ = nullptr;
}

HWND Window::create() {
    const DialogTemplate dialog = mainWindowTemplate(variant_);
    return CreateDialogIndirectParamW(instance_, static_cast<LPCDLGTEMPLATEW>(dialog.data()),
                                      nullptr, dialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Window::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Window*>(lParam);
        // Stored before initialise, whose calls send messages that come back through this
        // procedure.
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        self->hwnd_ = hwnd;
        self->initialise();
        return TRUE;  // the focus goes to the first tab stop, "^"
    }
    Window* self = windowOf(hwnd);
    return self ? self->handle(message, wParam, lParam) : FALSE;
}

INT_PTR Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // A menu item, a button click and a shortcut thus all reach the core with code 0, while
        // other notification codes pass unchanged.
        case WM_COMMAND:
            // Escape arrives as IDCANCEL, which is no command of the program: it does nothing.
            // Code 1 without a control is the program's own accelerator table: a command.
            core_->command(LOWORD(wParam), HIWORD(wParam) == 1 && lParam == 0 ? 0 : HIWORD(wParam));
            return TRUE;
        // A double click is two presses; the second must not be lost in the magnifier.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MOUSEMOVE:
            mouse(message, wParam, lParam);
            return TRUE;
        case WM_PAINT:
            paint();
            return TRUE;
        case WM_HELP:
            core_->helpRequest();
            return TRUE;
        case WM_CLOSE:
            closeRequest();
            return TRUE;
        default:
            return FALSE;
    }
}

// The order matters: menu and status bar must exist before fitAroundLayout measures them, and the
// core opens last, when its calls for status, menu and controls find their targets.
void Window::initialise() {
    bigIcon_ = loadIcon(instance_, SM_CXICON);
    smallIcon_ = loadIcon(instance_, SM_CXSMICON);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    RECT layout{};
    GetClientRect(hwnd_, &layout);  // before the menu bar takes its share
    buildMenu();
    buildStatusBar();
    std::vector<ACCEL> keys = programAccelerators();
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    fitAroundLayout(layout.right, layout.bottom);
    core_->open();
}

void Window::buildMenu() {
    HMENU bar = CreateMenu();
    for (const MenuSpec& menu : mainMenu()) {
        const std::wstring title = widen(menu.title);
        // An entry with an id is a command on the bar itself; one without opens a popup.
        if (menu.id != 0) {
            AppendMenuW(bar, MF_STRING, static_cast<UINT_PTR>(menu.id), title.c_str());
            continue;
        }
        HMENU popup = CreatePopupMenu();
        for (const MenuEntry& entry : menu.entries) {
            if (entry.id == 0) {
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            } else {
                std::wstring text = widen(entry.text);
                // The tab moves the keys to the menu's right-hand column. This is display only;
                // the accelerator table makes them work.
                if (!entry.shortcuts[0].empty()) text += L'\t' + shownKeys(entry.shortcuts[0]);
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(entry.id), text.c_str());
            }
        }
        // The bar now owns the popup, so destroying the bar destroys it too.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title.c_str());
    }
    SetMenu(hwnd_, bar);  // the window destroys it with itself
}

void Window::buildStatusBar() {
    status_ = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                              hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                              instance_, nullptr);
    // The -1 lets the last field run to the right edge of the bar.
    int edges[3] = {kStatusFieldEdges[0], kStatusFieldEdges[1], -1};
    SendMessageW(status_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
}

// The dialog manager made the client area as large as the layout; the menu bar, attached
// afterwards, takes its height from it, and the status bar would cover the layout's bottom.
// The window grows by both, so that the whole layout stays in sight above the status bar,
// and is centred again.
void Window::fitAroundLayout(int width, int height) {
    RECT bar{};
    GetWindowRect(status_, &bar);
    const int wantWidth = width;
    // A layout of 600 by 400 with a status bar 22 high asks for a client area of 600 by 422.
    const int wantHeight = height + (bar.bottom - bar.top);
    RECT frame{0, 0, wantWidth, wantHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
    int w = frame.right - frame.left;
    int h = frame.bottom - frame.top;
    // The window has to take the estimated size first, since the menu bar wraps according to the
    // real width.
    SetWindowPos(hwnd_, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more than the estimate reckons with.
    RECT client{};
    GetClientRect(hwnd_, &client);
    // Both differences are 0 when the estimate was right. If the menu takes a second row of 20,
    // the client area is 402 high instead of 422, and h grows by 20.
    w += wantWidth - client.right;
    h += wantHeight - client.bottom;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // A window larger than the work area starts at its left and top edge, so the caption stays
    // within reach. Otherwise it is centred: 800 in a width of 1920 starts at 560.
    const int x = work.left + std::max(0L, (work.right - work.left - w) / 2);
    const int y = work.top + std::max(0L, (work.bottom - work.top - h) / 2);
    SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    // A status bar places itself when it gets WM_SIZE and takes its measures from the parent, so
    // the zeros do no harm.
    SendMessageW(status_, WM_SIZE, 0, 0);  // along the new bottom edge
}

void Window::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    {
        // The surface must be gone before EndPaint, hence the inner block. The core gets just the
        // damaged rectangle.
        GdiSurface surface(dc);
        const RECT& r = ps.rcPaint;
        core_->paint(surface, {r.left, r.top, r.right, r.bottom});
    }
    EndPaint(hwnd_, &ps);
}

void Window::closeRequest() {
    // Once the end has begun, the core is not asked a second time.
    if (ended_) return;
    // The core may refuse, and then the window simply stays open.
    if (core_->closeRequest()) endWindow();
}

void Window::setStatus(StatusField field, const std::string& text) {
    SendMessageW(status_, SB_SETTEXTW, static_cast<WPARAM>(field),
                 reinterpret_cast<LPARAM>(widen(text).c_str()));
}

void Window::checkMenuItem(int id, bool checked) {
    CheckMenuItem(GetMenu(hwnd_), static_cast<UINT>(id),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Window::enableMenuItem(int id, bool enabled) {
    EnableMenuItem(GetMenu(hwnd_), static_cast<UINT>(id),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    // A change to an entry on the bar itself becomes visible only when the bar is drawn again.
    DrawMenuBar(hwnd_);
}

// A button of the layout or an item of "Bearbeiten", by the same id.
void Window::enableControl(Control control, bool enabled) {
    const int id = controlId(control);
    // An id may belong to a button, a menu item or both; whichever is absent is passed over.
    // GetMenuState reports a missing item as -1.
    if (HWND button = GetDlgItem(hwnd_, id)) EnableWindow(button, enabled ? TRUE : FALSE);
    if (GetMenuState(GetMenu(hwnd_), static_cast<UINT>(id), MF_BYCOMMAND) != UINT(-1))
        enableMenuItem(id, enabled);
}

void Window::setCodeField(const std::string& text) {
    SetDlgItemTextW(hwnd_, CtlCodeField, widen(text).c_str());
}

void Window::invalidate(const Rect& region) {
    const RECT r{region.left, region.top, region.right, region.bottom};
    InvalidateRect(hwnd_, &r, TRUE);
}

// Nothing new is invalidated: what is already waiting to be painted is painted before the call
// returns.
void Window::repaintNow() {
    // The labels too: the photo takes them from the screen.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Copies what the window shows at this moment, so pending painting has to be finished first, for
// which there is repaintNow. The result is empty for a rectangle without area and when a copy
// fails.
std::optional<Raster> Window::captureClient(const Rect& rect) {
    const int width = rect.width();
    const int height = rect.height();
    if (width <= 0 || height <= 0) return std::nullopt;
    HDC screen = GetDC(hwnd_);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied =
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) != FALSE;
    // GetDIBits requires that the bitmap is not selected into a context.
    SelectObject(memory, old);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so width times height words hold the whole
    // picture.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
    // Everything is released before the results are checked, so a failed copy leaks nothing.
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd_, screen);
    if (!copied || rows != height) return std::nullopt;

    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each word is 0x00RRGGBB: 0x00336699 gives red 0x33, green 0x66 and blue 0x99.
            const std::uint32_t p =
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
            raster.setPixel(x, y,
                            {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p)});
        }
    return raster;
}

void Window::openUrl(const std::string& url) {
    ShellExecuteW(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

void Window::endWindow() {
    // Set before the dialogs are ended, so that a further close request is ignored and the main
    // loop stops when control returns to it.
    ended_ = true;
    // Information dialogs run their own loops above this window's; ended, they return.
    const std::vector<HWND> open = infoDialogs_;
    // The loop walks a copy, because a dialog takes itself out of infoDialogs_ as it is destroyed.
    for (HWND dialog : open) EndDialog(dialog, 0);
    // Hidden at once but not destroyed: this can run inside a message handler, and run destroys
    // the window after its loop.
    ShowWindow(hwnd_, SW_HIDE);
    PostMessageW(hwnd_, WM_NULL, 0, 0);  // wakes the loop, which looks at ended_
}

void Window::showHelpDialog() { runHelpDialog(instance_, infoDialogs_); }

void Window::showAuthorDialog() { runAuthorDialog(instance_, *this, links_, infoDialogs_); }

void Window::showSampleText() {
    // Made on the first request and then kept with its text. hwnd_ must exist by now, as it
    // becomes the owner and supplies the font.
    if (!sample_) sample_ = std::make_unique<SampleWindow>(instance_, *core_, hwnd_);
    sample_->open();
}

void Window::refreshSampleText() {
    // Before the first request there is no sample window and nothing to refresh.
    if (sample_) sample_->refresh();
}

}  // namespace orb7::win32
