#include "win32/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialog_controls.h"
#include "app/ids.h"
#include "app/menu.h"
#include "platform/dialog_units.h"
#include "screen/regions.h"
#include "win32/accelerators.h"
#include "win32/win32_fixture.h"

namespace orb7::test {
namespace {

using win32::narrow;
using win32::shownKeys;
using win32::widen;

using WindowTest = Win32Test;

// The dialog manager places the controls from the template in the real dialog font; they
// must land on the pixels the painted layout was drawn for, as the core converts them.
TEST_F(WindowTest, ControlsSitOnTheLayoutsPixels) {
    start();
    const auto controls = dialogControls(DialogVariant::Small);
    // Children in creation order: the template's controls, then the status bar.
    const std::vector<HWND> all = children(hwnd);
    ASSERT_EQ(all.size(), controls.size() + 1);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& c = controls[i];
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(i));
        EXPECT_EQ(clientRectOf(all[i]), unitsToPixels(c.x, c.y, c.width, c.height));
        if (c.id != 0) {
            EXPECT_EQ(GetDlgCtrlID(all[i]), c.id);
        }
    }
    EXPECT_EQ(clientRectOf(item(CtlCodeField)), (Rect{698, 16, 725, 36}));
    EXPECT_EQ(clientRectOf(item(BtnShiftUp)), (Rect{683, 88, 701, 108}));

    // The whole layout in sight: the status bar lies below it, along the bottom.
    RECT client{};
    GetClientRect(hwnd, &client);
    const Rect bar = clientRectOf(window->statusBar());
    EXPECT_EQ(client.right, kClientWidth);
    EXPECT_EQ(bar.top, kClientHeight);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.width(), kClientWidth);
    int edges[3] = {};
    SendMessageW(window->statusBar(), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges));
    EXPECT_EQ(edges[0], 420);
    EXPECT_EQ(edges[1], 525);
    EXPECT_EQ(edges[2], -1);
}

// The large-font variant: Arial 6 and the edit buttons 100 units lower, each control at its
// table's dialog units in that font, the layout whole above the status bar.
TEST_F(WindowTest, TheLargeVariantTakesItsOwnFontAndPlaces) {
    start("", DialogVariant::Large);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    EXPECT_EQ(std::wstring(logFont.lfFaceName), L"Arial");
    const auto controls = dialogControls(DialogVariant::Large);
    const std::vector<HWND> all = children(hwnd);
    ASSERT_EQ(all.size(), controls.size() + 1);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& c = controls[i];
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(i));
        RECT units{c.x, c.y, c.x + c.width, c.y + c.height};
        MapDialogRect(hwnd, &units);
        const Rect r = clientRectOf(all[i]);
        EXPECT_EQ((Point{r.left, r.top}), (Point{units.left, units.top}));
    }
    EXPECT_EQ(windowText(all[controls.size() - 9]), L"^");
    RECT whole{0, 0, 520, 240};
    MapDialogRect(hwnd, &whole);
    EXPECT_EQ(clientRectOf(window->statusBar()).top, whole.bottom);
}

// In inverse mode the overview's inside is white, so each ring shows: the dialog's face,
// the black frame static, the painted black outline, the white inside. The frame takes the
// system's colour for black frames (Windows draws it black, Wine dark grey).
TEST_F(WindowTest, TheBlackFrameLiesJustAroundTheOverview) {
    start("/I");
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const COLORREF faceRef = GetSysColor(COLOR_3DFACE);
    const Rgb face{GetRValue(faceRef), GetGValue(faceRef), GetBValue(faceRef)};
    const Rgb frame = pixel(54, 39);
    ASSERT_NE(frame, face);
    ASSERT_NE(frame, white);
    struct Ring {
        int outside, frame, outline, inside;
    };
    const Ring across[] = {{53, 54, 55, 56}, {386, 385, 384, 383}};
    const Ring down[] = {{38, 39, 40, 41}, {310, 309, 308, 307}};
    for (const auto& r : across) {
        SCOPED_TRACE(r.frame);
        EXPECT_EQ(pixel(r.outside, 200), face);
        EXPECT_EQ(pixel(r.frame, 200), frame);
        EXPECT_EQ(pixel(r.outline, 200), black);
        EXPECT_EQ(pixel(r.inside, 200), white);
    }
    for (const auto& r : down) {
        SCOPED_TRACE(r.frame);
        EXPECT_EQ(pixel(200, r.outside), face);
        EXPECT_EQ(pixel(200, r.frame), frame);
        EXPECT_EQ(pixel(200, r.outline), black);
        EXPECT_EQ(pixel(200, r.inside), white);
    }
}

// Measured in the font the dialog really uses, every text fits its control on one line.
TEST_F(WindowTest, EveryTextFitsItsControlInTheDialogFont) {
    start();
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    EXPECT_EQ(std::wstring(face), L"MS Sans Serif");
    EXPECT_EQ(metrics.tmHeight, 13);  // the 6 x 13 base units the layout was drawn for

    for (HWND child : children(hwnd)) {
        const std::wstring text = windowText(child);
        if (text.empty() || child == window->statusBar()) continue;
        SCOPED_TRACE(narrow(text));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT r{};
        GetClientRect(child, &r);
        // A button draws its text inside a border of two pixels on each side.
        const int margin = className(child) == L"Button" ? 4 : 0;
        EXPECT_LE(size.cx, r.right - margin);
        EXPECT_LE(size.cy, r.bottom);
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
}

TEST_F(WindowTest, OpensWithTheStandardTemplate) {
    start();
    EXPECT_EQ(windowText(hwnd), L"ORB7-Zeichengenerator-Entwurf");
    EXPECT_EQ(status(StatusField::Name), L"Vorlage_ZG1");
    EXPECT_EQ(status(StatusField::Size), L"1024");
    EXPECT_EQ(status(StatusField::Kind), L"normaler Zeichensatz 1K");
    EXPECT_EQ(windowText(item(CtlCodeField)), L"30h");
    EXPECT_TRUE(checked(CmdBlackWhite));
    EXPECT_FALSE(checked(CmdGreen));
    EXPECT_FALSE(checked(CmdInverse));
    EXPECT_TRUE(checked(CmdTemplateStandard));
    EXPECT_FALSE(checked(CmdTemplateExtended));
    EXPECT_FALSE(checked(CmdLoadFile));
    EXPECT_FALSE(IsWindowEnabled(item(BtnCommit)));
    EXPECT_FALSE(IsWindowEnabled(item(BtnUndo)));
    EXPECT_TRUE(IsWindowEnabled(item(BtnShiftUp)));
    EXPECT_EQ(GetFocus(), item(BtnShiftUp));
    // No button stands in as the default: Enter clicks the focused one.
    for (HWND child : children(hwnd)) {
        const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        if (className(child) == L"Button" && type != BS_GROUPBOX) {
            EXPECT_EQ(type, BS_PUSHBUTTON) << narrow(windowText(child));
        }
    }

    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(WindowTest, SwitchesChooseTemplateAndColours) {
    start("/G/I/E");
    EXPECT_EQ(status(StatusField::Name), L"Vorlage_ZG2");
    EXPECT_EQ(status(StatusField::Size), L"2048");
    EXPECT_EQ(status(StatusField::Kind), L"erweiterter Zeichensatz 2K");
    EXPECT_TRUE(checked(CmdTemplateExtended));
    EXPECT_FALSE(checked(CmdTemplateStandard));
    EXPECT_TRUE(checked(CmdGreen));
    EXPECT_FALSE(checked(CmdBlackWhite));
    EXPECT_TRUE(checked(CmdInverse));
    // Green and inverse: the overview's inside in the green scheme's ink.
    EXPECT_EQ(pixel(56, 200), (Rgb{0, 255, 0}));
}

// The first shortcut after a tab, as Windows lines them up in a menu.
std::string shortcutShown(const MenuEntry& entry) {
    if (entry.shortcuts[0].empty()) return "";
    return "\t" + narrow(shownKeys(entry.shortcuts[0]));
}

TEST_F(WindowTest, MenuFromTheMenuTable) {
    start();
    std::vector<std::string> seen, expected;
    HMENU bar = GetMenu(hwnd);
    const auto label = [](HMENU menu, int index) {
        wchar_t text[100] = {};
        GetMenuStringW(menu, static_cast<UINT>(index), text, 100, MF_BYPOSITION);
        return narrow(text);
    };
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        seen.push_back(label(bar, i));
        HMENU popup = GetSubMenu(bar, i);
        if (!popup) {
            seen.push_back("= " + std::to_string(GetMenuItemID(bar, i)));
            continue;
        }
        for (int j = 0; j < GetMenuItemCount(popup); ++j) {
            const UINT id = GetMenuItemID(popup, j);
            seen.push_back(id == 0 ? "-" : label(popup, j) + " = " + std::to_string(id));
        }
    }
    for (const MenuSpec& menu : mainMenu()) {
        expected.emplace_back(menu.title);
        if (menu.id != 0) expected.push_back("= " + std::to_string(menu.id));
        for (const MenuEntry& e : menu.entries)
            expected.push_back(e.id == 0 ? "-"
                                         : std::string(e.text) + shortcutShown(e) + " = " +
                                               std::to_string(e.id));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(seen.front(), "&Datei");
}

TEST_F(WindowTest, MenuCommandsCountOnlyWithoutNotification) {
    start();
    // A control's notification is no command of the program.
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(CmdInverse, 1),
                 reinterpret_cast<LPARAM>(item(BtnShiftUp)));
    pump();
    EXPECT_FALSE(window->core().mode().inverse);
    command(CmdInverse);
    EXPECT_TRUE(window->core().mode().inverse);
    EXPECT_TRUE(checked(CmdInverse));
    // Code 1 without a control: a shortcut of the program's accelerator table.
    command(CmdInverse, 1);
    EXPECT_FALSE(window->core().mode().inverse);
    command(CmdGreen);
    EXPECT_TRUE(checked(CmdGreen));
    EXPECT_FALSE(checked(CmdBlackWhite));
    command(CmdTemplateExtended);
    EXPECT_EQ(status(StatusField::Kind), L"erweiterter Zeichensatz 2K");
    EXPECT_TRUE(checked(CmdTemplateExtended));
}

TEST_F(WindowTest, AButtonClickReachesTheCore) {
    start();
    const auto before = window->core().edit().workingRows;
    SendMessageW(item(BtnInvert), BM_CLICK, 0, 0);
    UpdateWindow(hwnd);
    pump();
    for (std::size_t r = 0; r < 8; ++r)
        EXPECT_EQ(window->core().edit().workingRows[r], static_cast<std::uint8_t>(~before[r])) << r;
    // The paint's change tracking: a template's change can be undone, not committed.
    EXPECT_TRUE(IsWindowEnabled(item(BtnUndo)));
    EXPECT_FALSE(IsWindowEnabled(item(BtnCommit)));
    SendMessageW(item(BtnUndo), BM_CLICK, 0, 0);
    UpdateWindow(hwnd);
    pump();
    EXPECT_EQ(window->core().edit().workingRows, before);
    EXPECT_FALSE(IsWindowEnabled(item(BtnUndo)));
}

TEST_F(WindowTest, MouseClicksSelectAndEdit) {
    start();
    leftClick(170, 60);  // 05h
    EXPECT_EQ(windowText(item(CtlCodeField)), L"05h");
    EXPECT_EQ(window->core().edit().currentCode, 0x05);

    // A left click in the magnifier sets a pixel, shown at once; a right click clears it.
    const Rgb white{255, 255, 255};
    ASSERT_NE(pixel(600, 300), white);  // row 13 is not shown in the normal set
    leftClick(600, 180);                // column 7, row 7
    EXPECT_EQ(window->core().edit().workingRows[7], 0x01);
    EXPECT_EQ(pixel(600, 180), white);
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(600, 180));
    UpdateWindow(hwnd);
    EXPECT_EQ(window->core().edit().workingRows[7], 0x00);
    EXPECT_NE(pixel(600, 180), white);

    // A quick second click arrives as a double click and counts all the same.
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(460, 48));
    UpdateWindow(hwnd);
    EXPECT_EQ(window->core().edit().workingRows[0] & 0x80, 0x80);
    // Right clicks in the overview do nothing.
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(250, 150));
    EXPECT_EQ(window->core().edit().currentCode, 0x05);
}

TEST_F(WindowTest, EscapeDoesNothingTheCloseBoxAndBeendenEndTheWindow) {
    start();
    command(IDCANCEL);  // what Escape sends
    EXPECT_FALSE(window->ended());
    EXPECT_TRUE(IsWindowVisible(hwnd));
    SendMessageW(hwnd, WM_CLOSE, 0, 0);  // nothing changed: no question
    EXPECT_TRUE(window->ended());

    start();
    command(CmdQuit);
    EXPECT_TRUE(window->ended());
}

}  // namespace
}  // namespace orb7::test
