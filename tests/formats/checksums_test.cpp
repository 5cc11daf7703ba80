/*
 * Checks the three checksums over byte sequences, and the functions that tell a set's kind from
 * its size and list its empty codes. Expected values are written out, or in one test summed
 * separately, so the code under test is not compared with itself. Sets come from the fixtures as
 * plain byte vectors: 1024 bytes for a normal set, 2048 for an extended one. The tests share no
 * state.
 */
#include "formats/checksums.h"

#include <gtest/gtest.h>

#include "formats/set_fixtures.h"
#include "formats/set_summary.h"

namespace orb7 {
namespace {

TEST(Checksums, KnownValues) {
    struct Case {
        std::string text;
        // For 300 bytes of FFh the sum is 76500 = 12AD4h, past 16 bits: sum16 keeps 2AD4h, sum32
        // the whole.
        std::uint16_t sum16;
        std::uint32_t sum32;
        std::uint32_t crc32;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"123456789", 0x01DD, 0x01DD, 0xCBF43926},  // the CRC-32 check value
        {std::string(300, '\xFF'), 0x2AD4, 0x00012AD4, 0x1C0A1881},
    };
    for (const auto& c : cases) {
        const auto sums = checksums(test::textBytes(c.text));
        EXPECT_EQ(sums.sum16, c.sum16) << c.text.size();
        EXPECT_EQ(sums.sum32, c.sum32) << c.text.size();
        EXPECT_EQ(sums.crc32, c.crc32);
    }
}

TEST(Checksums, SixteenBitsAreTheLowPartOfTheSum) {
    const auto set = test::patternSet(2048);
    const auto sums = checksums(set);
    std::uint64_t sum = 0;
    for (auto b : set) sum += b;
    EXPECT_GT(sum, 0xFFFFu);  // the case where the two differ
    // The sum is at most 2048 * 255 = 522240, which fits 32 bits, so sum32 needs no mask.
    EXPECT_EQ(sums.sum32, sum);
    EXPECT_EQ(sums.sum16, sum & 0xFFFF);
}

TEST(SetSummary, KindByExactSize) {
    // One off either valid size, so a range test in place of an exact one would fail.
    for (std::size_t size : {0u, 1u, 1023u, 1025u, 2047u, 2049u, 4096u}) {
        EXPECT_EQ(setKind(size), SetKind::NotASet) << size;
        const auto error = checkSetSize(size);
        EXPECT_EQ(error.problem, Problem::NotASet);
        EXPECT_EQ(error.a, static_cast<std::int64_t>(size));
    }
    EXPECT_EQ(setKind(1024), SetKind::Normal);
    EXPECT_EQ(setKind(2048), SetKind::Extended);
    EXPECT_EQ(checkSetSize(2048).problem, Problem::None);
}

TEST(SetSummary, EmptyCodesOfTheTemplates) {
    // The standard template's empty codes; the extended one fills 0Fh.
    const std::vector<int> standard = {0x00, 0x01, 0x02, 0x03, 0x04, 0x0F, 0x20, 0x21, 0x22,
                                       0x23, 0x24, 0x2D, 0x2E, 0x2F, 0x40, 0x5F, 0x60, 0x7F};
    EXPECT_EQ(emptyCodes(test::templateSet(kStandardTemplate)), standard);
    auto extended = standard;
    // 0Fh is in the list above, so find does not return end(), which erase must not be given.
    extended.erase(std::find(extended.begin(), extended.end(), 0x0F));
    EXPECT_EQ(emptyCodes(test::templateSet(kExtendedTemplate)), extended);
}

TEST(SetSummary, AnExtendedCodeIsEmptyOnlyWithAllFourteenRowsDark) {
    std::vector<std::uint8_t> set(2048, 0);
    set[rowOffset(0x41, 13)] = 0x01;  // the last row only
    set[0x7FF] = 0xFF;                // no row of any code
    const auto codes = emptyCodes(set);
    EXPECT_EQ(codes.size(), 127u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x41), 0);
    // The same bytes as a normal set look at rows 0 to 7 only.
    set.resize(1024);
    EXPECT_EQ(emptyCodes(set).size(), 128u);
}

}  // namespace
}  // namespace orb7
