/*
 * Runs the help and author boxes as modal dialogs from templates built in memory, and turns the
 * mouse traffic of the two author links into events for linkProcedure. Each dialog procedure gets
 * its state through the WM_INITDIALOG parameter, keeps it in DWLP_USER and adds its window to the
 * caller's vector; WM_DESTROY takes it out again. The author's link fields are subclassed: the
 * dialog hands their colour request back to linkProc, and their mouse messages reach feedLink,
 * which carries out the returned effects in order. The run functions block until the dialog is
 * gone, so state on their stack stays valid for it.
 */
#include "win32/info_dialogs.h"

#include <commctrl.h>

#include <algorithm>

#include "app/ids.h"
#include "dialogs/help_text.h"
#include "win32/layout_templates.h"
#include "win32/wide.h"

namespace orb7::win32 {
namespace {

// Searches by value, so the order in which the dialogs go does not matter, and a handle that is
// not in the vector changes nothing. std::remove moves the kept handles forward and erase cuts off
// the tail: [A, B] without A becomes [B].
void forget(std::vector<HWND>& open, HWND dialog) {
    open.erase(std::remove(open.begin(), open.end(), dialog), open.end());
}

// Room for the longest line: without it the list would cut the lines at its right edge.
void fitHorizontalExtent(HWND list) {
    HDC dc = GetDC(list);
    // A fresh context carries the system font, so the list's own font has to be selected before
    // measuring, or the widths would belong to other letters.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const auto line : help::lines()) {
        const std::wstring text = widen(line);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    // The context must not go back with the list's font still selected in it.
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    // Eight pixels of slack after the longest line: a widest line of 412 gives an extent of 420.
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
}

// Through the dialog manager, so that the focused button is also the one Enter clicks.
void focusButton(HWND dialog, int id) {
    // TRUE says that wParam is a window handle; with FALSE it would be read as a direction, next
    // or previous.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

// The init parameter is the vector of open dialogs itself. It stays in DWLP_USER because
// WM_DESTROY, which arrives without it, needs it again.
INT_PTR CALLBACK helpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(dialog);
            HWND list = GetDlgItem(dialog, HelpList);
            // The widened string is a temporary that lives until SendMessageW returns; by then the
            // list has its own copy.
            for (const auto line : help::lines())
                SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(line).c_str()));
            // After the loop, since an index can be selected once its line exists.
            SendMessageW(list, LB_SETCURSEL, help::kSelectedLine, 0);
            fitHorizontalExtent(list);
            focusButton(dialog, HelpOk);
            return FALSE;  // the focus is set
        }
        case WM_COMMAND:
            // Enter arrives as IDOK where no button is the default. Escape sends IDCANCEL,
            // which does nothing here.
            if ((LOWORD(wParam) == HelpOk || LOWORD(wParam) == IDOK) &&
                HIWORD(wParam) == BN_CLICKED)
                EndDialog(dialog, 0);
            return TRUE;
        case WM_CLOSE:
            // This ends the modal loop; the window is destroyed when that loop returns, and
            // WM_DESTROY follows from there.
            EndDialog(dialog, 0);
            return TRUE;
        case WM_DESTROY:
            // The handle is about to become invalid and must not stay where the main window looks
            // for dialogs to end.
            forget(*reinterpret_cast<std::vector<HWND>*>(GetWindowLongPtrW(dialog, DWLP_USER)),
                   dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

// What an author dialog keeps while it is open.
struct AuthorDialog {
    // The three references belong to the caller of runAuthorDialog and have to outlive the dialog.
    Desktop& desktop;
    LinkState& links;
    std::vector<HWND>& open;
    // Null until WM_INITDIALOG; feedLink compares it with the active window.
    HWND hwnd = nullptr;
    // Owned by the dialog: made in WM_INITDIALOG, deleted in WM_DESTROY.
    HFONT underlined = nullptr;
    // A shared system cursor, so it is never destroyed here.
    HCURSOR hand = nullptr;
};

// Every id but the mail link's counts as the download link, so the caller must pass one of the
// two. linkProc sits on these fields alone, and WM_ACTIVATE asks isLink first.
LinkField fieldOf(HWND control) {
    return GetDlgCtrlID(control) == AuthorMailLink ? LinkField::Mail : LinkField::Download;
}

bool isLink(HWND control) {
    const int id = GetDlgCtrlID(control);
    return id == AuthorMailLink || id == AuthorDownload;
}

// The portrait at its own size inside its thin edge: the control would otherwise take the
// picture's size for the whole window, edge included, and hide the picture's border.
void fitPicture(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The style also holds bits such as WS_CHILD and WS_VISIBLE, so the type has to be masked
        // out before the comparison.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) continue;
        BITMAP bitmap{};
        HANDLE image = reinterpret_cast<HANDLE>(SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
        if (!image || !GetObjectW(image, sizeof bitmap, &bitmap)) continue;
        // The rectangle starts as the bare picture and grows by the edge. A bitmap of 100 by 80
        // with an edge of one pixel becomes {-1, -1, 101, 81}, a window of 102 by 82.
        RECT frame{0, 0, bitmap.bmWidth, bitmap.bmHeight};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)));
        SetWindowPos(child, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A transparent field is repainted with the dialog's background under it.
void repaintField(HWND field) {
    HWND dialog = GetParent(field);
    RECT r{};
    GetWindowRect(field, &r);
    // A count of 2 maps the rectangle as its two corners, from screen to dialog coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    // The dialog is invalidated, not the field: the field paints with a hollow brush, so redrawing
    // it alone would set the new text over the old. RDW_UPDATENOW finishes the painting before the
    // next effect is carried out.
    RedrawWindow(dialog, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Pointer and field rectangle both go into the event in screen coordinates, so they can be
// compared directly. The position is asked of the system because a deactivation brings none with
// it.
void feedLink(AuthorDialog& d, HWND field, LinkEvent::Kind kind) {
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT r{};
    GetWindowRect(field, &r);
    const LinkEvent event{kind,
                          fieldOf(field),
                          {pointer.x, pointer.y},
                          {r.left, r.top, r.right, r.bottom},
                          GetActiveWindow() == d.hwnd,
                          GetCapture() != nullptr};
    for (const LinkEffect& effect : linkProcedure(d.links, event)) {
        switch (effect.kind) {
            case LinkEffect::Kind::Capture:
                // From here on, moves outside the field come to linkProc as well, until the
                // capture is released.
                SetCapture(field);
                break;
            case LinkEffect::Kind::Release:
                ReleaseCapture();
                break;
            case LinkEffect::Kind::Repaint:
                repaintField(field);
                break;
            case LinkEffect::Kind::HandCursor:
                SetCursor(d.hand);
                break;
            case LinkEffect::Kind::OpenUrl:
                d.desktop.openUrl(effect.url);
                break;
        }
    }
}

// One procedure for both fields, with the same AuthorDialog behind them; the field is told apart
// by its window handle.
LRESULT CALLBACK linkProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR data) {
    auto& d = *reinterpret_cast<AuthorDialog*>(data);
    switch (message) {
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            // The field draws its text on this context after the call, so font, colour and
            // background mode set here are the ones it uses.
            SelectObject(dc, d.underlined);
            const Rgb c = linkColour(d.links);
            SetTextColor(dc, RGB(c.r, c.g, c.b));
            SetBkMode(dc, TRANSPARENT);
            // A stock object: nothing to delete, and it leaves the dialog's background untouched.
            return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        }
        case WM_MOUSEMOVE:
            feedLink(d, field, LinkEvent::Kind::MouseMove);
            return 0;
        case WM_LBUTTONUP:
            feedLink(d, field, LinkEvent::Kind::LeftButtonUp);
            return 0;
        default:
            return DefSubclassProc(field, message, wParam, lParam);
    }
}

INT_PTR CALLBACK authorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_INITDIALOG, such as WM_SETFONT; cases that use it at
    // such times must check it.
    auto* d = reinterpret_cast<AuthorDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            d = reinterpret_cast<AuthorDialog*>(lParam);
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            d->hwnd = dialog;
            d->open.push_back(dialog);
            d->hand = static_cast<HCURSOR>(LoadImageW(nullptr, MAKEINTRESOURCEW(32649),
                                                      IMAGE_CURSOR, 0, 0,
                                                      LR_DEFAULTSIZE | LR_SHARED));  // IDC_HAND
            // A copy of the dialog's font with just the underline changed, so the links keep its
            // face and size.
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            font.lfUnderline = TRUE;
            d->underlined = CreateFontIndirectW(&font);
            for (const int id : {AuthorMailLink, AuthorDownload}) {
                HWND field = GetDlgItem(dialog, id);
                SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(d->underlined), FALSE);
                // Procedure and id 0 together name the subclass; WM_DESTROY has to pass the same
                // pair to remove it.
                SetWindowSubclass(field, linkProc, 0, reinterpret_cast<DWORD_PTR>(d));
            }
            fitPicture(dialog);
            focusButton(dialog, AuthorOk);
            return FALSE;  // the focus is set
        }
        case WM_CTLCOLORSTATIC: {
            // The link fields choose their colours themselves.
            HWND control = reinterpret_cast<HWND>(lParam);
            if (!isLink(control)) return FALSE;
            // For colour messages the dialog procedure returns the brush itself, not TRUE with a
            // result stored beside it, so linkProc's answer goes straight through.
            return static_cast<INT_PTR>(SendMessageW(control, message, wParam, lParam));
        }
        case WM_ACTIVATE:
            // Moves over an inactive dialog are ignored, so a capture kept now would never end.
            if (LOWORD(wParam) == WA_INACTIVE && d && GetCapture() && isLink(GetCapture()) &&
                GetParent(GetCapture()) == dialog)
                feedLink(*d, GetCapture(), LinkEvent::Kind::Deactivated);
            return FALSE;
        case WM_COMMAND:
            // Escape sends IDCANCEL, which does nothing here; Enter clicks the default OK.
            if (LOWORD(wParam) == AuthorOk && HIWORD(wParam) == BN_CLICKED) EndDialog(dialog, 0);
            return TRUE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
        case WM_DESTROY:
            if (!d) return FALSE;
            // A parent gets WM_DESTROY before its children are destroyed, so both fields can still
            // be found by id.
            for (const int id : {AuthorMailLink, AuthorDownload})
                RemoveWindowSubclass(GetDlgItem(dialog, id), linkProc, 0);
            // After the subclasses are gone, so that linkProc cannot select a deleted font.
            DeleteObject(d->underlined);
            forget(d->open, dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

// The vector's address is the init parameter, so the vector must stay where it is until the call
// returns.
void runHelpDialog(HINSTANCE instance, std::vector<HWND>& open) {
    const DialogTemplate dialog = helpTemplate();
    DialogBoxIndirectParamW(instance, static_cast<LPCDLGTEMPLATEW>(dialog.data()), nullptr,
                            helpProc, reinterpret_cast<LPARAM>(&open));
}

void runAuthorDialog(HINSTANCE instance, Desktop& desktop, LinkState& links,
                     std::vector<HWND>& open) {
    // On the stack, although the dialog and both subclasses keep its address:
    // DialogBoxIndirectParamW returns after the window is destroyed.
    AuthorDialog state{desktop, links, open};
    const DialogTemplate dialog = authorTemplate();
    DialogBoxIndirectParamW(instance, static_cast<LPCDLGTEMPLATEW>(dialog.data()), nullptr,
                            authorProc, reinterpret_cast<LPARAM>(&state));
}

}  // namespace orb7::win32
