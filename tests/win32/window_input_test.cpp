// What the core asks of the window beyond clicks: drags, keys, the clipboard, menu items
// enabled, the test text window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ids.h"
#include "app/menu.h"
#include "texts/extras_texts.h"
#include "win32/accelerators.h"
#include "win32/win32_fixture.h"

namespace orb7::test {
namespace {

using win32::narrow;
using win32::widen;

using WindowInputTest = Win32Test;

bool grayed(HWND hwnd, int id) {
    return (GetMenuState(GetMenu(hwnd), static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// Through the loop's part, as the program's own loop hands it on.
bool deliver(win32::Window& window, HWND target, UINT message, WPARAM wParam) {
    MSG msg{target, message, wParam, 0, 0, {}};
    const bool handled = window.preTranslate(msg);
    if (!handled) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    pump();
    return handled;
}

// The shortcuts in portable form as accelerators; keys the table does not know give none.
TEST(AcceleratorTest, PortableKeysBecomeAccelerators) {
    struct Case {
        const char* keys;
        std::optional<std::pair<BYTE, WORD>> accel;  // modifiers, key
    };
    const Case cases[] = {
        {"Ctrl+Z", {{FVIRTKEY | FCONTROL, 'Z'}}},
        {"Ctrl+Shift+Z", {{FVIRTKEY | FCONTROL | FSHIFT, 'Z'}}},
        {"Ctrl+Left", {{FVIRTKEY | FCONTROL, VK_LEFT}}},
        {"Ctrl+Down", {{FVIRTKEY | FCONTROL, VK_DOWN}}},
        {"Ctrl+", std::nullopt},
        {"Meta+Z", std::nullopt},
        {"Ctrl+PgUp", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto accel = win32::acceleratorFor(c.keys, 7);
        ASSERT_EQ(accel.has_value(), c.accel.has_value());
        if (!accel) continue;
        EXPECT_EQ(accel->fVirt, c.accel->first);
        EXPECT_EQ(accel->key, c.accel->second);
        EXPECT_EQ(accel->cmd, 7);
    }
    EXPECT_EQ(narrow(win32::shownKeys("Ctrl+Shift+Z")), "Strg+Umschalt+Z");
}

// Every shortcut of the menu and of the window is in the program's table.
TEST(AcceleratorTest, TheTableHoldsEveryShortcut) {
    std::vector<std::pair<std::string_view, int>> wanted;
    for (const MenuSpec& menu : mainMenu())
        for (const MenuEntry& entry : menu.entries)
            for (const std::string_view keys : entry.shortcuts)
                if (!keys.empty()) wanted.emplace_back(keys, entry.id);
    for (const Shortcut& s : windowShortcuts()) wanted.emplace_back(s.keys, s.id);
    ASSERT_FALSE(wanted.empty());
    const std::vector<ACCEL> table = win32::programAccelerators();
    for (const auto& [keys, id] : wanted) {
        SCOPED_TRACE(std::string(keys));
        const auto accel = win32::acceleratorFor(keys, id);
        ASSERT_TRUE(accel.has_value());
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const ACCEL& a) {
            return a.fVirt == accel->fVirt && a.key == accel->key && a.cmd == accel->cmd;
        }));
    }
}

TEST_F(WindowInputTest, ADragPaintsUntilTheButtonIsLetGo) {
    start();
    // Row 0 of the magnifier: columns 0, 1 and 2 lie 20 pixels apart.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(460, 48));
    EXPECT_EQ(GetCapture(), hwnd);
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(480, 48));
    EXPECT_EQ(window->core().edit().workingRows[0] & 0xC0, 0xC0);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(480, 48));
    EXPECT_NE(GetCapture(), hwnd);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(500, 48));
    EXPECT_EQ(window->core().edit().workingRows[0] & 0x20, 0);

    // The right button clears as it drags.
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(460, 48));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(480, 48));
    SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(480, 48));
    EXPECT_EQ(window->core().edit().workingRows[0] & 0xC0, 0);
    pump();
}

TEST_F(WindowInputTest, TypedCharactersReachTheCore) {
    start();
    HWND up = item(BtnShiftUp);
    SetFocus(up);
    // A character typed on a button selects its code; Tab stays the dialog's.
    EXPECT_TRUE(deliver(*window, up, WM_CHAR, 'A'));
    EXPECT_EQ(window->core().edit().currentCode, 0x41);
    deliver(*window, up, WM_CHAR, '\t');
    EXPECT_EQ(window->core().edit().currentCode, 0x41);
}

TEST_F(WindowInputTest, TheClipboardCarriesUnicodeText) {
    start();
    const std::string text = "Zeichen \xC3\xA4\n0x42";  // with an umlaut
    window->setClipboardText(text);
    EXPECT_EQ(window->clipboardText(), text);

    // What another program put there, as UTF-16.
    const std::wstring other = L"\u00DF-Text";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (other.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(block), other.c_str(), (other.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    EXPECT_EQ(window->clipboardText(), "\xC3\x9F-Text");

    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(window->clipboardText(), "");
}

TEST_F(WindowInputTest, MenuItemsAndEditItemsAreEnabledByTheCore) {
    start();
    window->enableMenuItem(CmdSampleText, false);
    EXPECT_TRUE(grayed(hwnd, CmdSampleText));
    window->enableMenuItem(CmdSampleText, true);
    EXPECT_FALSE(grayed(hwnd, CmdSampleText));
    // Nothing to undo at the start; a drawn pixel is one step.
    EXPECT_TRUE(grayed(hwnd, CmdUndoStep));
    leftClick(460, 48);
    EXPECT_FALSE(grayed(hwnd, CmdUndoStep));
    window->enableControl(Control::RotateItem, false);
    EXPECT_TRUE(grayed(hwnd, CmdRotate));
}

TEST_F(WindowInputTest, TheTestTextOpensBesideTheWindowAndFollowsTheSet) {
    start();
    command(CmdSampleText);
    win32::SampleWindow* sample = window->sampleWindow();
    ASSERT_NE(sample, nullptr);
    HWND frame = sample->hwnd();
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_EQ(windowText(frame), widen(text::titleOf(text::kSampleTextItem)));
    EXPECT_EQ(GetWindow(frame, GW_OWNER), hwnd);
    EXPECT_EQ(narrow(windowText(sample->line())), text::kSampleDefault);
    RECT main{}, beside{};
    GetWindowRect(hwnd, &main);
    GetWindowRect(frame, &beside);
    EXPECT_FALSE(IntersectRect(&beside, &main, &beside));

    // The canvas as the core paints it: some pixels lit, the margin not.
    HWND canvas = sample->canvas();
    UpdateWindow(canvas);
    RECT r{};
    GetClientRect(canvas, &r);
    HDC dc = GetDC(canvas);
    const COLORREF margin = GetPixel(dc, 1, 1);
    int lit = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; x += 2) lit += GetPixel(dc, x, y) != margin ? 1 : 0;
    ReleaseDC(canvas, dc);
    EXPECT_GT(lit, 0);

    // A shorter text makes a smaller canvas.
    SetWindowTextW(sample->line(), L"A");
    pump();
    RECT shorter{};
    GetClientRect(canvas, &shorter);
    EXPECT_LT(shorter.bottom, r.bottom);

    // Closed, it is kept and comes back.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(frame));
    command(CmdSampleText);
    EXPECT_TRUE(IsWindowVisible(frame));
}

}  // namespace
}  // namespace orb7::test
