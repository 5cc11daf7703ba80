// The help and author dialogs, run as the program runs them: each in a loop of its own, with
// the main window still usable.
#include "win32/info_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialog_controls.h"
#include "app/ids.h"
#include "dialogs/author_info.h"
#include "dialogs/help_text.h"
#include "platform/dialog_units.h"
#include "support/fake_desktop.h"
#include "win32/win32_fixture.h"

namespace orb7::test {
namespace {

using win32::narrow;
using win32::widen;

const std::wstring kHelpTitle = L"Infos zum ORB7-Zeichengenerator-Entwurf";
const std::wstring kAuthorTitle = L"Autor und Download";

// Each control of the dialog on the pixels its table gives, and each text on one line
// within it, in the dialog's own font.
void expectTableLayout(HWND dialog, const DialogSpec& description) {
    const std::vector<HWND> all = children(dialog);
    ASSERT_EQ(all.size(), description.controls.size());
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dialog);
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlSpec& c = description.controls[i];
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(i));
        const Rect r = clientRectOf(all[i]);
        if (c.kind == ControlKind::Picture) {
            // At the picture's own size, with a thin edge around it.
            EXPECT_EQ((Point{r.left, r.top}), (Point{unitsToPixelsX(c.x), unitsToPixelsY(c.y)}));
            EXPECT_EQ(r.width(), 68 + 2);
            EXPECT_EQ(r.height(), 83 + 2);
            continue;
        }
        EXPECT_EQ(r, unitsToPixels(c.x, c.y, c.width, c.height));
        const std::wstring text = windowText(all[i]);
        if (text.empty() || c.kind == ControlKind::GroupBox) continue;
        HFONT own = reinterpret_cast<HFONT>(SendMessageW(all[i], WM_GETFONT, 0, 0));
        HGDIOBJ old = SelectObject(dc, own ? own : font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        const bool button = className(all[i]) == L"Button";
        EXPECT_LE(size.cx, r.width() - (button ? 4 : 0)) << narrow(text);
    }
    ReleaseDC(dialog, dc);
}

using InfoDialogsTest = Win32Test;

TEST_F(InfoDialogsTest, HelpListsTheLinesWithTheNoticeSelected) {
    start();
    bool seen = false;
    WhenShown(kHelpTitle, [&](HWND dialog) {
        seen = true;
        expectTableLayout(dialog, helpDialog());
        HWND list = GetDlgItem(dialog, HelpList);
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 32);
        for (std::size_t i = 0; i < help::kLineCount; ++i) {
            wchar_t text[300] = {};
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(narrow(text), help::lines()[i]) << i;
        }
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 30);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, HelpOk));
        const LONG style = GetWindowLongW(dialog, GWL_STYLE);
        EXPECT_FALSE(style & WS_SYSMENU);
        EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
        EXPECT_TRUE(IsWindowEnabled(hwnd)) << "the main window stays usable";
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);  // Escape
        EXPECT_TRUE(IsWindowVisible(dialog));
        click(dialog, HelpOk);
    });
    command(CmdHelp);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->ended());
}

// F1 anywhere in the main window asks for help.
TEST_F(InfoDialogsTest, F1OpensTheHelp) {
    start();
    bool seen = false;
    WhenShown(kHelpTitle, [&](HWND dialog) {
        seen = true;
        SendMessageW(dialog, WM_CLOSE, 0, 0);  // Alt+F4
    });
    HELPINFO info{sizeof info, HELPINFO_WINDOW, 0, item(BtnShiftUp), 0, {0, 0}};
    SendMessageW(item(BtnShiftUp), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    pump();
    EXPECT_TRUE(seen);
}

// The main window ends with "Beenden" while the help dialog is open; the dialog goes too.
TEST_F(InfoDialogsTest, EndingTheMainWindowEndsTheDialogs) {
    start();
    HWND help = nullptr;
    WhenShown(kHelpTitle, [&](HWND dialog) {
        help = dialog;
        PostMessageW(hwnd, WM_COMMAND, CmdQuit, 0);
    });
    command(CmdHelp);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(IsWindow(help));
}

TEST_F(InfoDialogsTest, AuthorShowsItsTextsAndThePortrait) {
    start();
    bool seen = false;
    WhenShown(kAuthorTitle, [&](HWND dialog) {
        seen = true;
        expectTableLayout(dialog, authorDialog());
        EXPECT_EQ(narrow(windowText(GetDlgItem(dialog, AuthorTitle))), author::kProgramTitle);
        EXPECT_EQ(narrow(windowText(GetDlgItem(dialog, AuthorMailLink))), author::kMailAddress);
        EXPECT_EQ(narrow(windowText(GetDlgItem(dialog, AuthorDownload))), author::kDownloadField);
        HWND picture = nullptr;
        for (HWND child : children(dialog))
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) picture = child;
        ASSERT_NE(picture, nullptr);
        BITMAP bitmap{};
        GetObjectW(reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)),
                   sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, 68);
        EXPECT_EQ(bitmap.bmHeight, 83);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, AuthorOk));
        EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, AuthorOk), GWL_STYLE) & BS_TYPEMASK,
                  BS_DEFPUSHBUTTON);
        EXPECT_TRUE(GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU);
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);  // Escape
        EXPECT_TRUE(IsWindowVisible(dialog));
        click(dialog, AuthorOk);
    });
    command(CmdInfo);
    EXPECT_TRUE(seen);
}

// The colour a link field chooses for its text.
COLORREF linkColour(HWND dialog, HWND field) {
    HDC dc = GetDC(field);
    SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(field));
    const COLORREF colour = GetTextColor(dc);
    ReleaseDC(field, dc);
    return colour;
}

POINT centreOf(HWND field) {
    RECT r{};
    GetWindowRect(field, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The pointer over a link turns it black and captures the mouse; leaving turns it blue. A
// click opens the mail link; the download field only changes colour.
TEST_F(InfoDialogsTest, LinksHoverAndOnlyTheMailLinkOpens) {
    FakeDesktop desktop;
    LinkState links;
    std::vector<HWND> open;
    bool seen = false;
    // The pointer away from where the dialog comes up: it may stand there from a test before.
    SetCursorPos(0, 0);
    pump();
    WhenShown(kAuthorTitle, [&](HWND dialog) {
        seen = true;
        SetForegroundWindow(dialog);
        SetActiveWindow(dialog);
        pump();
        ASSERT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(open, std::vector<HWND>{dialog});
        HWND mail = GetDlgItem(dialog, AuthorMailLink);
        HWND download = GetDlgItem(dialog, AuthorDownload);
        EXPECT_EQ(linkColour(dialog, mail), RGB(0, 0, 255));

        const POINT over = centreOf(mail);
        SetCursorPos(over.x, over.y);
        SendMessageW(mail, WM_MOUSEMOVE, 0, 0);
        EXPECT_EQ(GetCapture(), mail);
        EXPECT_TRUE(links.hover);
        EXPECT_EQ(linkColour(dialog, mail), RGB(0, 0, 0));
        EXPECT_EQ(linkColour(dialog, download), RGB(0, 0, 0)) << "one flag for both";

        SendMessageW(mail, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(desktop.urls, std::vector<std::string>{author::mailtoUrl()});
        EXPECT_EQ(linkColour(dialog, mail), RGB(0, 0, 255));
        EXPECT_EQ(GetCapture(), mail) << "the capture stays until the pointer leaves";

        SetCursorPos(over.x, over.y + 200);
        SendMessageW(mail, WM_MOUSEMOVE, 0, 0);
        EXPECT_EQ(GetCapture(), nullptr);

        const POINT overDownload = centreOf(download);
        SetCursorPos(overDownload.x, overDownload.y);
        SendMessageW(download, WM_MOUSEMOVE, 0, 0);
        EXPECT_EQ(GetCapture(), download);
        SendMessageW(download, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(desktop.urls.size(), 1u);
        EXPECT_FALSE(links.hover);
        // Leaving the dialog for another window ends the capture.
        SendMessageW(dialog, WM_ACTIVATE, WA_INACTIVE, 0);
        EXPECT_EQ(GetCapture(), nullptr);
        click(dialog, AuthorOk);
    });
    win32::runAuthorDialog(GetModuleHandleW(nullptr), desktop, links, open);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(open.empty());
}

}  // namespace
}  // namespace orb7::test
