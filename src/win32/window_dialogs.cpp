// The main window's questions and file-name dialogs.
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <array>
#include <span>

#include "texts/extras_texts.h"
#include "texts/texts.h"
#include "win32/wide.h"
#include "win32/window.h"

namespace orb7::win32 {
namespace {

UINT buttonFlags(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
            return MB_YESNO;
        case Buttons::YesNoCancel:
            return MB_YESNOCANCEL;
        case Buttons::Ok:
            break;
    }
    return MB_OK;
}

// The default button by its place among the box's buttons.
UINT defaultFlag(const MessageRequest& request) {
    if (request.buttons == Buttons::Ok) return MB_DEFBUTTON1;
    switch (request.defaultButton) {
        case Answer::No:
            return MB_DEFBUTTON2;
        case Answer::Cancel:
            return request.buttons == Buttons::YesNoCancel ? MB_DEFBUTTON3 : MB_DEFBUTTON1;
        case Answer::Ok:
        case Answer::Yes:
            break;
    }
    return MB_DEFBUTTON1;
}

struct FilterEntry {
    std::string_view shown;
    std::wstring_view pattern;
};
constexpr FilterEntry kBinaryFiles{text::kFilterBinary, L"*.bin"};
constexpr FilterEntry kAllFiles{text::kFilterAll, L"*.*"};
constexpr FilterEntry kPictureFiles{text::kFilterPicture, L"*.bmp"};
constexpr FilterEntry kFontFiles{text::kFilterFonts, L"*.psf;*.psf.gz;*.bdf;*.png"};
constexpr std::array kBinaryOnly{kBinaryFiles};
constexpr std::array kBinaryOrAll{kBinaryFiles, kAllFiles};
constexpr std::array kPictureOnly{kPictureFiles};
constexpr std::array kFontsOrAll{kFontFiles, kAllFiles};
constexpr std::array kPngOnly{FilterEntry{text::kFilterPng, L"*.png"}};
constexpr std::array kPsfOnly{FilterEntry{text::kFilterPsf, L"*.psf"}};
constexpr std::array kIntelHexOnly{FilterEntry{text::kFilterIntelHex, L"*.hex"}};
constexpr std::array kSRecordOnly{FilterEntry{text::kFilterSRecord, L"*.s19"}};

std::span<const FilterEntry> filterEntries(FileFilter filter) {
    switch (filter) {
        case FileFilter::BinaryOrAll:
            return kBinaryOrAll;
        case FileFilter::Picture:
            return kPictureOnly;
        case FileFilter::Fonts:
            return kFontsOrAll;
        case FileFilter::PngPicture:
            return kPngOnly;
        case FileFilter::PsfFont:
            return kPsfOnly;
        case FileFilter::IntelHex:
            return kIntelHexOnly;
        case FileFilter::SRecord:
            return kSRecordOnly;
        case FileFilter::Binary:
            break;
    }
    return kBinaryOnly;
}

// Pairs of shown text and pattern, each ended by a null, the whole by a second one.
std::wstring filterString(std::span<const FilterEntry> entries) {
    std::wstring filter;
    for (const FilterEntry& e : entries) {
        filter += widen(e.shown);
        filter.push_back(L'\0');
        filter += e.pattern;
        filter.push_back(L'\0');
    }
    filter.push_back(L'\0');
    return filter;
}

}  // namespace

Answer Window::messageBox(const MessageRequest& request) {
    UINT flags = buttonFlags(request.buttons) | defaultFlag(request);
    HWND owner = hwnd_;
    if (request.owner == Owner::None) {
        // Blocks every window of the program, so it must not end up behind the help dialog,
        // which stays on top.
        owner = nullptr;
        flags |= MB_TASKMODAL | MB_TOPMOST;
    }
    const int answer =
        MessageBoxW(owner, widen(request.text).c_str(), widen(request.caption).c_str(), flags);
    switch (answer) {
        case IDYES:
            return Answer::Yes;
        case IDNO:
            return Answer::No;
        case IDCANCEL:
            return Answer::Cancel;
        case IDOK:
            return Answer::Ok;
        default:
            break;
    }
    return request.buttons == Buttons::YesNoCancel ? Answer::Cancel
           : request.buttons == Buttons::YesNo     ? Answer::No
                                                   : Answer::Ok;
}

std::optional<std::string> Window::openFileName(const FileRequest& request) {
    return askFileName(request, false);
}

std::optional<std::string> Window::saveFileName(const FileRequest& request) {
    return askFileName(request, true);
}

std::optional<std::string> Window::askFileName(const FileRequest& request, bool save) {
    const auto entries = filterEntries(request.filter);
    const std::wstring filter = filterString(entries);
    const std::wstring title = widen(request.title);
    // The file-name field: the proposal on entry, the chosen path on return.
    std::array<wchar_t, MAX_PATH> name{};
    const std::wstring proposal = widen(request.proposedName);
    if (proposal.size() < name.size()) proposal.copy(name.data(), proposal.size());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd_;
    ofn.lpstrFilter = filter.c_str();
    // The filter chosen last is offered first, where this dialog has one at that place.
    ofn.nFilterIndex = lastFilterIndex_ <= entries.size() ? lastFilterIndex_ : 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = title.c_str();
    // The program asks before replacing a file; the dialog must not. The current directory
    // stays where the program started.
    ofn.Flags = OFN_EXPLORER | OFN_LONGNAMES | OFN_NOCHANGEDIR;
    ofn.Flags |= save ? OFN_HIDEREADONLY : OFN_FILEMUSTEXIST;
    const BOOL chosen = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    if (!chosen || name[0] == L'\0') return std::nullopt;
    lastFilterIndex_ = ofn.nFilterIndex;
    return narrow(name.data());
}

}  // namespace orb7::win32
