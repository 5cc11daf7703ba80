/*
 * Checks what loadTemplate puts into an image for each of the two built-in names: glyph rows at
 * their EPROM offsets, size, name and flags. The extended set is compared with the standard one,
 * so their shared first eight rows need no second list of values.
 */
#include "charset/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orb7 {
namespace {

std::vector<std::uint8_t> rowsOf(const CharSetImage& image, int code, int rows) {
    std::vector<std::uint8_t> out;
    for (int r = 0; r < rows; ++r) out.push_back(image.buffer[rowOffset(code, r)]);
    return out;
}

TEST(LoadTemplate, StandardIsAReadOnlyNormalSet) {
    CharSetImage image;
    // This lies beyond even a 2K set, so it becomes 0 only if the whole buffer is cleared.
    image.buffer[3000] = 7;  // left over from an earlier set
    ASSERT_TRUE(loadTemplate(image, kStandardTemplate));
    EXPECT_EQ(image.size, 1024u);
    EXPECT_TRUE(image.readOnly);
    EXPECT_FALSE(image.extended);
    EXPECT_EQ(image.name, "Vorlage_ZG1");
    EXPECT_EQ(image.buffer[3000], 0);
    using R = std::vector<std::uint8_t>;
    EXPECT_EQ(rowsOf(image, 0x30, 8), (R{0x1C, 0x22, 0x26, 0x2A, 0x32, 0x22, 0x1C, 0x00}));
    EXPECT_EQ(rowsOf(image, 0x41, 8), (R{0x1C, 0x22, 0x22, 0x3E, 0x22, 0x22, 0x22, 0x00}));
    EXPECT_EQ(rowsOf(image, 0x61, 8), (R{0x00, 0x00, 0x0A, 0x16, 0x12, 0x16, 0x0A, 0x00}));
}

TEST(LoadTemplate, ExtendedAddsTheFullBlockAndTheNote) {
    CharSetImage standard, extended;
    ASSERT_TRUE(loadTemplate(standard, kStandardTemplate));
    ASSERT_TRUE(loadTemplate(extended, kExtendedTemplate));
    EXPECT_EQ(extended.size, 2048u);
    EXPECT_TRUE(extended.readOnly);
    EXPECT_TRUE(extended.extended);
    EXPECT_EQ(extended.name, "Vorlage_ZG2");

    for (int code = 0; code < kCodeCount; ++code) {
        // Code 0x0F is the one character that differs: empty in the standard set, a full block
        // over all 14 rows in the extended one.
        if (code == 0x0F) continue;
        EXPECT_EQ(rowsOf(extended, code, 8), rowsOf(standard, code, 8)) << code;
        for (int r = 8; r < kMaxRows; ++r)
            EXPECT_EQ(extended.buffer[rowOffset(code, r)], 0) << code;
    }
    EXPECT_EQ(rowsOf(extended, 0x0F, 14), std::vector<std::uint8_t>(14, 0xFF));

    const std::string note =
        "Diese Version mit einem 2716 anstatt 2x2708 erfordert eine ge\xE4nderte Belegung des "
        "EPROMS (A10, /CS, /OE)";
    // The note starts at 0x700 = 1024 + 6 * 128, the first byte after row 13 of the last code. Its
    // length is given because no terminator is relied on.
    const std::string stored(reinterpret_cast<const char*>(&extended.buffer[0x700]), note.size());
    EXPECT_EQ(stored, note);
    EXPECT_EQ(extended.buffer[0x700 + 0x3D], 0xE4);  // the "ä", code page 1252
    for (std::size_t i = 0x700 + note.size(); i < 2048; ++i) ASSERT_EQ(extended.buffer[i], 0) << i;
}

TEST(LoadTemplate, UnknownNameLeavesTheSetAlone) {
    CharSetImage image;
    // Starting from the extended set makes a silent fallback to the standard template visible, as
    // the size would drop to 1024.
    ASSERT_TRUE(loadTemplate(image, kExtendedTemplate));
    EXPECT_FALSE(loadTemplate(image, "Vorlage_ZG3"));
    EXPECT_EQ(image.size, 2048u);
    EXPECT_EQ(image.name, "Vorlage_ZG2");
}

}  // namespace
}  // namespace orb7
