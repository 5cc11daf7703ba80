// srec_cat, the reference for record files, against orb7rom's.
#include <gtest/gtest.h>

#include <regex>

#include "cli/tool_run.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

class SrecCatTest : public test::ToolTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ORB7_SREC_CAT)) << "srec_cat missing: install srecord";
    }
    test::ToolRun srecCat(const std::vector<std::string>& args) {
        return test::runProgram(ORB7_SREC_CAT, args, dir.path());
    }
    // What info --json says about a file.
    std::string infoField(const std::string& file, const std::string& field) {
        // The helpers that return a value use EXPECT, since ASSERT works in void functions only.
        // The pattern takes upper-case hexadecimal in quotes, finds the first such field, and the
        // result is an empty string when there is none.
        const auto run = tool({"info", "--json", file});
        EXPECT_EQ(run.status, 0) << run.err;
        std::smatch m;
        const std::regex pattern("\"" + field + "\": \"([0-9A-F]+)\"");
        return std::regex_search(run.out, m, pattern) ? m[1].str() : std::string();
    }
    // A checksum srec_cat computes over the records, as hexadecimal.
    std::string srecSum(const std::string& file, const std::string& format,
                        const std::vector<std::string>& filter, int bytes) {
        std::vector<std::string> args = {file, format};
        args.insert(args.end(), filter.begin(), filter.end());
        // srec_cat puts the sum at 0x10000, above the at most 2048 bytes of a set. The crop keeps
        // only the sum, its end being exclusive: 2 bytes give 0x10000 to 0x10002. The count
        // becomes the last digit, so it must stay below 10. The negative offset then moves the sum
        // to 0, so that sum.bin has no fill before it.
        const std::string start = "0x10000", end = "0x1000" + std::to_string(bytes);
        args.insert(args.end(),
                    {"-crop", start, end, "-offset", "-" + start, "-o", "sum.bin", "-binary"});
        const auto run = srecCat(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string hex;
        // The sum is stored big-endian, so file order is already reading order. A3h becomes "A3",
        // in the upper case infoField looks for.
        for (std::uint8_t b : test::readBytes(path("sum.bin"))) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            hex += kDigits[b >> 4];
            hex += kDigits[b & 0xF];
        }
        return hex;
    }
};

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> sets() {
    return {{"zg1.bin", test::templateSet(kStandardTemplate)},
            {"zg2.bin", test::templateSet(kExtendedTemplate)},
            {"pattern.bin", test::patternSet(2048, 11)}};
}

TEST_F(SrecCatTest, ReadsOurRecordsBackToTheSameBytes) {
    for (const auto& [name, bytes] : sets()) {
        test::writeBytes(path(name), bytes);
        // The ending of output chooses the format orb7rom writes; format tells srec_cat how to
        // read it. At 0x1FF00 even the 1024-byte set runs on to 0x202FF, which takes addresses
        // beyond 16 bits and crosses a 64 KiB boundary.
        struct Case {
            std::string output, format, address;
        } cases[] = {{"out.hex", "-intel", "0"},       {"out.s19", "-motorola", "0"},
                     {"out.ihx", "-intel", "0x400"},   {"out.mot", "-motorola", "0x400"},
                     {"far.hex", "-intel", "0x1FF00"}, {"far.srec", "-motorola", "0x1FF00"}};
        for (const auto& c : cases) {
            const auto ours = tool({"hex", name, "-o", c.output, "--address", c.address});
            ASSERT_EQ(ours.status, 0) << ours.err;
            // Shifting back by the address puts the first byte at 0; otherwise the binary file
            // would begin with fill up to the address.
            const auto theirs = srecCat(
                {c.output, c.format, "-offset", "-" + c.address, "-o", "back.bin", "-binary"});
            ASSERT_EQ(theirs.status, 0) << name << " " << c.output << ": " << theirs.err;
            EXPECT_EQ(test::readBytes(path("back.bin")), bytes) << name << " " << c.output;
        }
    }
}

TEST_F(SrecCatTest, ChecksumsAgreeWithInfo) {
    for (const auto& [name, bytes] : sets()) {
        test::writeBytes(path(name), bytes);
        ASSERT_EQ(tool({"hex", name, "-o", "sums.hex"}).status, 0);
        // A plain sum of single bytes, cut to the width of the result: 1024 bytes of FFh add up to
        // 3FC00h, which is FC00 in two bytes and 0003FC00 in four.
        EXPECT_EQ(srecSum("sums.hex", "-intel", {"-checksum-positive-b-e", "0x10000", "2", "1"}, 2),
                  infoField(name, "sum16"))
            << name;
        EXPECT_EQ(srecSum("sums.hex", "-intel", {"-checksum-positive-b-e", "0x10000", "4", "1"}, 4),
                  infoField(name, "sum32"))
            << name;
        EXPECT_EQ(srecSum("sums.hex", "-intel", {"-crc32-b-e", "0x10000"}, 4),
                  infoField(name, "crc32"))
            << name;
        // info reads the records themselves to the same figures.
        EXPECT_EQ(infoField("sums.hex", "crc32"), infoField(name, "crc32"));
    }
}

TEST_F(SrecCatTest, WeReadWhatSrecCatWrites) {
    for (const auto& [name, bytes] : sets()) {
        test::writeBytes(path(name), bytes);
        for (const char* format : {"-intel", "-motorola"}) {
            const auto theirs = srecCat({name, "-binary", "-o", "theirs.txt", format});
            ASSERT_EQ(theirs.status, 0) << theirs.err;
            // theirs.txt has no ending that names a format and bin is given none, so it has to
            // tell Intel HEX from S-records by the content.
            const auto ours = tool({"bin", "theirs.txt", "-o", "back.bin"});
            ASSERT_EQ(ours.status, 0) << format << ": " << ours.err;
            EXPECT_EQ(test::readBytes(path("back.bin")), bytes) << name << " " << format;
        }
    }
}

}  // namespace
}  // namespace orb7
