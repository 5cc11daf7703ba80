// The main window's message boxes and file dialogs, answered by a timer as a user would.
#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ids.h"
#include "texts/texts.h"
#include "win32/win32_fixture.h"

namespace orb7::test {
namespace {

using win32::narrow;
using win32::widen;

struct SeenBox {
    std::wstring text;
    HWND owner = nullptr;
    bool mainEnabled = true;
    int defaultId = 0;
    std::vector<int> buttons;
};

// Answers the next box with `caption` by clicking `answer`, noting what it showed.
void answerBox(const std::wstring& caption, int answer, SeenBox* seen = nullptr,
               HWND main = nullptr) {
    WhenShown(caption, [=](HWND box) {
        if (seen) {
            seen->text = boxText(box);
            seen->owner = GetWindow(box, GW_OWNER);
            seen->mainEnabled = main && IsWindowEnabled(main);
            for (const int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
                HWND button = GetDlgItem(box, id);
                if (!button) continue;
                seen->buttons.push_back(id);
                if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    seen->defaultId = id;
            }
        }
        click(box, answer);
    });
}

struct SeenFileDialog {
    std::wstring folder;
    std::wstring name;
    std::vector<std::wstring> filters;
    int filter = -1;
};

// Answers the next file dialog with `caption`: `path`, or Cancel when it is empty; with
// `filter` >= 0 that filter is chosen first.
void answerFileDialog(const std::wstring& caption, const std::string& path,
                      SeenFileDialog* seen = nullptr, int filter = -1) {
    WhenShown(caption, [=](HWND dialog) {
        HWND combo = GetDlgItem(dialog, cmb1);
        if (seen) {
            wchar_t name[MAX_PATH] = {};
            GetDlgItemTextW(dialog, cmb13, name, MAX_PATH);
            seen->name = name;
            wchar_t folder[MAX_PATH] = {};
            SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
            seen->folder = folder;
            const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
            for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
                wchar_t text[100] = {};
                SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                seen->filters.push_back(text);
            }
            seen->filter = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
        }
        if (filter >= 0) {
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(filter), 0);
            // A choice by the user ends with both notifications.
            for (const int code : {CBN_SELCHANGE, CBN_SELENDOK})
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, static_cast<WORD>(code)),
                             reinterpret_cast<LPARAM>(combo));
        }
        if (path.empty()) {
            click(dialog, IDCANCEL);
            return;
        }
        SetDlgItemTextW(dialog, cmb13, widen(path).c_str());
        click(dialog, IDOK);
    });
}

using WindowDialogsTest = Win32Test;

TEST_F(WindowDialogsTest, TheEditingHelpIsOwnedAndHasOneButton) {
    start();
    SeenBox seen;
    answerBox(L"Editor", IDOK, &seen, hwnd);
    command(BtnEditingHelp);
    EXPECT_EQ(narrow(seen.text), text::kEditingHelp);
    EXPECT_EQ(seen.owner, hwnd);
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_EQ(seen.buttons, std::vector<int>{IDOK});
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

// The error box has no owner and blocks every window of the program. (It asks to stay on
// top as well, which Wine's message boxes ignore.)
TEST_F(WindowDialogsTest, AControlCodeIsRefusedByABoxWithoutOwner) {
    start();
    SeenBox seen;
    answerBox(L"Fehler", IDOK, &seen, hwnd);
    leftClick(70, 60);  // 00h
    EXPECT_EQ(narrow(seen.text), text::kControlCode);
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_EQ(windowText(item(CtlCodeField)), L"30h");
}

// Saving the template as a file, then changing a character: closing asks first.
TEST_F(WindowDialogsTest, SaveAsThenACloseWithAChangeAsks) {
    start();
    const std::string path = dir.file("Zeichensätze ä.bin");
    SeenFileDialog dialog;
    answerFileDialog(L"Zeichensatz speichern unter", path, &dialog);
    command(CmdSaveAs);
    EXPECT_EQ(dialog.name, L"User_ZG.bin");
    EXPECT_EQ(dialog.filters, std::vector<std::wstring>{L"Binärdateien (*.bin)"});
    ASSERT_EQ(readBytes(path).size(), 1024u);
    EXPECT_EQ(narrow(status(StatusField::Name)), path);

    SendMessageW(item(BtnSetAll), BM_CLICK, 0, 0);
    UpdateWindow(hwnd);
    pump();
    EXPECT_TRUE(IsWindowEnabled(item(BtnCommit)));

    SeenBox seen;
    answerBox(L"Beenden?", IDCANCEL, &seen, hwnd);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    pump();
    EXPECT_EQ(narrow(seen.text), text::kSaveFirst);
    EXPECT_EQ(seen.owner, hwnd);
    EXPECT_EQ(seen.defaultId, IDYES);
    EXPECT_EQ(seen.buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
    EXPECT_FALSE(window->ended());

    answerBox(L"Beenden?", IDYES);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    pump();
    EXPECT_TRUE(window->ended());
    const auto bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes[0x30], 0xFF);  // row 0 of 30h, committed
}

// The filter chosen last is offered first by the next dialog that has it.
TEST_F(WindowDialogsTest, OpenDialogOffersBothFiltersAndKeepsTheLastOne) {
    start();
    const std::string path = dir.file("satz.bin");
    writeBytes(path, std::vector<std::uint8_t>(2048, 0x81));
    SeenFileDialog first, second, save;
    answerFileDialog(L"Zeichensatz-Datei auswählen", path, &first, 1);
    command(CmdLoadFile);
    EXPECT_EQ(first.name, L"");
    EXPECT_EQ(first.filters,
              (std::vector<std::wstring>{L"Binärdateien (*.bin)", L"Alle Dateien (*.*)"}));
    EXPECT_EQ(first.filter, 0);
    EXPECT_EQ(narrow(status(StatusField::Name)), path);
    EXPECT_EQ(status(StatusField::Kind), L"erweiterter Zeichensatz 2K");
    EXPECT_TRUE(checked(CmdLoadFile));

    answerFileDialog(L"Zeichensatz-Datei auswählen", "", &second);
    command(CmdLoadFile);
    EXPECT_EQ(second.filter, 1);
    answerFileDialog(L"Zeichensatz speichern unter", "", &save);
    command(CmdSaveAs);
    EXPECT_EQ(save.filter, 0);  // it has one filter only
}

// The picture is what the screen shows, without the frame around the current code.
TEST_F(WindowDialogsTest, APhotoIsTakenFromTheScreen) {
    start();
    const Rgb white{255, 255, 255};
    ASSERT_EQ(pixel(61, 145), white);  // the frame around 30h
    SeenFileDialog dialog;
    SeenBox done;
    answerFileDialog(L"Foto des Zeichensatzes speichern unter", dir.file("foto"), &dialog);
    answerBox(L"Zeichensatz wurde als BMP gespeichert:", IDOK, &done, hwnd);
    command(CmdPhoto);
    // The proposal is the whole path: the dialog opens in its folder with its name.
    EXPECT_EQ(narrow(dialog.folder), utf8FromPath(dir.path()));
    EXPECT_EQ(dialog.name, L"Vorlage_ZG1.bmp");
    EXPECT_EQ(dialog.filters, std::vector<std::wstring>{L"Bitmapdateien (*.bmp)"});
    EXPECT_EQ(narrow(done.text), dir.file("foto.bmp"));

    const auto bmp = readBytes(dir.file("foto.bmp"));
    const std::size_t stride = (390 * 3 + 3) / 4 * 4;
    ASSERT_EQ(bmp.size(), 54 + stride * 315);
    const auto at = [&](int x, int y) {
        const std::size_t i =
            54 + static_cast<std::size_t>(314 - y) * stride + static_cast<std::size_t>(x) * 3;
        return Rgb{bmp[i + 2], bmp[i + 1], bmp[i]};
    };
    EXPECT_EQ(at(54, 39), pixel(54, 39));  // the black frame static
    EXPECT_EQ(at(55, 40), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(62 + 2 * 2, 146 + 2), white);  // a dot of the zero, 30h row 1 (22h)
    EXPECT_EQ(at(61, 145), (Rgb{0, 0, 0}));     // no frame in the picture
    EXPECT_EQ(pixel(61, 145), white);           // but back on the screen
    // The labels are in the picture as well: the "0" above the first column.
    bool labelInk = false;
    for (int y = 16; y < 32; ++y)
        for (int x = 66; x < 81; ++x) labelInk = labelInk || at(x, y) == Rgb{0, 0, 0};
    EXPECT_TRUE(labelInk);
}

TEST_F(WindowDialogsTest, AnExistingPictureIsAskedAboutWithNoAsDefault) {
    start();
    const std::string path = dir.file("foto.BMP");
    writeBytes(path, {1, 2, 3});
    SeenBox seen;
    answerFileDialog(L"Foto des Zeichensatzes speichern unter", path);
    answerBox(L"Fehler", IDNO, &seen, hwnd);
    command(CmdPhoto);
    EXPECT_EQ(narrow(seen.text), text::kFileExists);
    EXPECT_EQ(seen.defaultId, IDNO);
    EXPECT_EQ(seen.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(seen.owner, hwnd);
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace orb7::test
