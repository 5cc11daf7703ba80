#include "charset/image.h"

#include <gtest/gtest.h>

#include <array>

namespace orb7 {
namespace {

TEST(RowOffset, FollowsTheEpromLayout) {
    struct Case {
        int code, row;
        std::size_t offset;
    };
    const Case cases[] = {
        {0x00, 0, 0},
        {0x7F, 0, 127},
        {0x41, 1, 128 + 0x41},
        {0x30, 7, 7 * 128 + 0x30},
        {0x00, 8, 1024},
        {0x0F, 9, 1024 + 128 + 0x0F},
        {0x7F, 13, 1024 + 5 * 128 + 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOffset(c.code, c.row), c.offset) << "code " << c.code << " row " << c.row;
}

TEST(RowOffset, NoRowReachesTheTrailingArea) {
    for (int code = 0; code < kCodeCount; ++code)
        for (int row = 0; row < kMaxRows; ++row) EXPECT_LT(rowOffset(code, row), 0x700u);
}

// Two rows on one byte would make an edit of one character show up in another.
TEST(RowOffset, EveryRowHasItsOwnByte) {
    std::array<int, 0x700> owners{};
    for (int code = 0; code < kCodeCount; ++code) {
        for (int row = 0; row < kMaxRows; ++row) {
            const std::size_t offset = rowOffset(code, row);
            ASSERT_LT(offset, owners.size()) << "code " << code << " row " << row;
            ++owners[offset];
        }
    }
    for (std::size_t offset = 0; offset < owners.size(); ++offset)
        EXPECT_EQ(owners[offset], 1) << "offset " << offset;
}

TEST(UsedSize, LooksAtTheWholeSecondKilobyte) {
    struct Case {
        std::size_t setOffset;  // 0 for none
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0, 1024},      // all of the second kilobyte is zero
        {0x3FF, 1024},  // the first kilobyte does not count
        {1024, 2048},   // row 8 of code 0
        {0x700, 2048},  // the text area without any row 8 to 13
        {2047, 2048},   // the last byte of the set
        {2048, 1024},   // the buffer's spare room beyond the set does not count
        {4095, 1024},
    };
    for (const auto& c : cases) {
        CharSetImage image;
        if (c.setOffset != 0) image.buffer[c.setOffset] = 1;
        EXPECT_EQ(usedSize(image), c.expected) << "offset " << c.setOffset;
    }
}

TEST(ClearImage, ZeroesEverythingAndTheSize) {
    CharSetImage image;
    image.buffer.fill(0xAA);
    image.size = 2048;
    clearImage(image);
    EXPECT_EQ(image.size, 0u);
    for (auto b : image.buffer) ASSERT_EQ(b, 0);
}

}  // namespace
}  // namespace orb7
