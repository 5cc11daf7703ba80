#include "win32/dialog_template.h"

#include <windows.h>

namespace orb7::win32 {

DialogTemplate::DialogTemplate(const DialogHeader& header, const std::vector<DialogItem>& items) {
    word(1);       // dlgVer
    word(0xFFFF);  // signature: the extended form
    dword(0);      // helpID
    dword(header.exStyle);
    dword(header.style | DS_SETFONT);
    word(static_cast<std::uint32_t>(items.size()));
    word(0);  // x and y: the centre style places the window
    word(0);
    word(static_cast<std::uint32_t>(header.width));
    word(static_cast<std::uint32_t>(header.height));
    word(0);  // no menu: it is built at run time
    word(0);  // the standard dialog class
    text(header.caption);
    word(static_cast<std::uint32_t>(header.fontPoints));
    word(FW_NORMAL);
    word(DEFAULT_CHARSET << 8);  // italic 0, then the character set
    text(header.fontFace);

    for (const DialogItem& item : items) {
        alignToDword();
        dword(0);  // helpID
        dword(item.exStyle);
        dword(item.style | WS_CHILD | WS_VISIBLE);
        word(static_cast<std::uint32_t>(item.x));
        word(static_cast<std::uint32_t>(item.y));
        word(static_cast<std::uint32_t>(item.width));
        word(static_cast<std::uint32_t>(item.height));
        dword(static_cast<std::uint32_t>(item.id));
        word(0xFFFF);
        word(static_cast<std::uint16_t>(item.windowClass));
        if (item.imageResource != 0) {
            word(0xFFFF);
            word(static_cast<std::uint32_t>(item.imageResource));
        } else {
            text(item.text);
        }
        word(0);  // no creation data
    }
}

void DialogTemplate::word(std::uint32_t value) {
    words_.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
}

void DialogTemplate::dword(std::uint32_t value) {
    word(value);
    word(value >> 16);
}

void DialogTemplate::text(const std::wstring& value) {
    for (const wchar_t c : value) word(static_cast<std::uint16_t>(c));
    word(0);
}

void DialogTemplate::alignToDword() {
    if (words_.size() % 2 != 0) word(0);
}

}  // namespace orb7::win32
