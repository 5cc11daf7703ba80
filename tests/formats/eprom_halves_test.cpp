/*
 * Checks that an extended set of 2048 bytes is cut into a low and a high half of 1024 bytes, that
 * joining the halves gives the set back, and that inputs of other sizes are refused with the
 * problem and the size at fault.
 */
#include "formats/eprom_halves.h"

#include <gtest/gtest.h>

#include "charset/image.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

TEST(EpromHalves, SplitPutsRowsZeroToSevenLowAndTheRestHigh) {
    const auto set = test::patternSet(2048);
    const auto halves = splitSet(set);
    ASSERT_TRUE(halves.ok());
    ASSERT_EQ(halves.value.low.size(), 1024u);
    ASSERT_EQ(halves.value.high.size(), 1024u);
    for (int code = 0; code < 128; ++code) {
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(halves.value.low[rowOffset(code, row)], set[rowOffset(code, row)]);
        // In the set these rows lie from byte 1024 on, so the same offset less 1024 finds them in
        // the high half.
        for (int row = 8; row < 14; ++row)
            EXPECT_EQ(halves.value.high[rowOffset(code, row) - 1024], set[rowOffset(code, row)]);
    }
    // Bytes 0700h to 07FFh end the high half.
    EXPECT_TRUE(std::equal(set.begin() + 0x700, set.end(), halves.value.high.begin() + 0x300));
}

TEST(EpromHalves, JoinUndoesSplit) {
    const auto set = test::patternSet(2048, 7);
    const auto halves = splitSet(set);
    ASSERT_TRUE(halves.ok());
    const auto joined = joinHalves(halves.value.low, halves.value.high);
    ASSERT_TRUE(joined.ok());
    EXPECT_EQ(joined.value, set);
}

TEST(EpromHalves, RefusesWhatIsNoExtendedSetOrNoHalf) {
    // 1024 bytes are a set, though a normal one; 2047 are no set at all, hence two different
    // problems.
    EXPECT_EQ(splitSet(test::patternSet(1024)).error.problem, Problem::NotExtended);
    const auto odd = splitSet(test::patternSet(2047));
    EXPECT_EQ(odd.error.problem, Problem::NotASet);
    EXPECT_EQ(odd.error.a, 2047);
    const auto half = test::patternSet(1024);
    for (std::size_t size : {0u, 1023u, 1025u, 2048u}) {
        const auto other = test::patternSet(size);
        // The wrong half is tried on either side; its size is reported wherever it stands.
        EXPECT_EQ(joinHalves(half, other).error.problem, Problem::NotAHalf) << size;
        EXPECT_EQ(joinHalves(other, half).error.a, static_cast<std::int64_t>(size));
    }
}

}  // namespace
}  // namespace orb7
