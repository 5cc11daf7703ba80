#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orb7::win32 {

// The predefined window classes a dialog item can name by number.
enum class ItemClass : std::uint16_t {
    Button = 0x0080,
    Static = 0x0082,
    ListBox = 0x0083,
};

struct DialogItem {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    int id = 0;
    ItemClass windowClass = ItemClass::Static;
    std::wstring text;
    int imageResource = 0;  // a picture's resource number instead of a text, 0 for none
};

struct DialogHeader {
    std::uint32_t style = 0;  // DS_SETFONT is added
    std::uint32_t exStyle = 0;
    int width = 0, height = 0;  // dialog units
    std::wstring caption;
    std::wstring fontFace;
    int fontPoints = 8;
};

// An extended dialog template (DLGTEMPLATEEX and its items) as the dialog functions take
// it, in words so that it starts on a DWORD boundary.
class DialogTemplate {
  public:
    DialogTemplate(const DialogHeader& header, const std::vector<DialogItem>& items);

    const void* data() const { return words_.data(); }
    std::size_t size() const { return words_.size() * sizeof(std::uint16_t); }

  private:
    void word(std::uint32_t value);
    void dword(std::uint32_t value);
    void text(const std::wstring& value);
    void alignToDword();

    std::vector<std::uint16_t> words_;
};

}  // namespace orb7::win32
