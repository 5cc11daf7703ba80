#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/image.h"
#include "charset/templates.h"
#include "editor/edit_state.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace orb7::test {

// Rows 8 to 13 differ from rows 0 to 7, so a shift that moves the wrong rows shows.
inline constexpr GlyphRows kSample{0x81, 0x42, 0x24, 0x18, 0x3C, 0x7E, 0xFF,
                                   0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

// The bytes of the set as a file would hold them.
inline std::vector<std::uint8_t> imageBytes(const CharSetImage& image) {
    return {image.buffer.begin(), image.buffer.begin() + image.size};
}

// A template written to `path` and taken as the set's file, as after loading it from there.
inline void makeFileSet(CharSetImage& image, const std::string& path, bool extended) {
    ASSERT_TRUE(loadTemplate(image, extended ? kExtendedTemplate : kStandardTemplate));
    image.readOnly = false;
    image.name = path;
    writeBytes(path, imageBytes(image));
}

// Everything an editor flow needs: a set, the current character and a scripted desktop.
class EditorTest : public ::testing::Test {
  protected:
    void useFileSet(bool extended, int code = 0x41) {
        makeFileSet(image, dir.file("set.bin"), extended);
        select(code);
    }
    void useTemplate(std::string_view name, int code = 0x41) {
        ASSERT_TRUE(loadTemplate(image, name));
        select(code);
    }
    void select(int code) {
        edit.currentCode = code;
        loadCurrent(edit, image, desktop);
        desktop.invalidated.clear();
    }
    // A pixel change as the paint would leave it: applied and tracked.
    void changePixel(int row, std::uint8_t bits) {
        edit.workingRows[static_cast<std::size_t>(row)] ^= bits;
        updateChangeState(edit, image, desktop);
    }
    std::string setPath() const { return dir.file("set.bin"); }

    TempDir dir;
    CharSetImage image;
    EditState edit;
    FakeDesktop desktop;
};

}  // namespace orb7::test
