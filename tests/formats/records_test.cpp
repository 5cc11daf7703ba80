/*
 * Checks the Intel HEX and S-record writers against exact lines, then the readers against the
 * writers' output and against handwritten files. linesOf cuts written text into records, and
 * counting supplies data whose checksums are easy to work out by hand. The round trips cover both
 * formats at the same addresses. Tables of damaged files then pin which Problem, line and number a
 * reader reports, and the last test pins the message built from them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "formats/intel_hex.h"
#include "formats/set_fixtures.h"
#include "formats/srecord.h"

namespace orb7 {
namespace {

using test::textBytes;

// A newline at the end of the text adds no empty line, so the size equals the number of records. A
// carriage return would stay in the line and break the exact comparisons.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The values wrap after FFh, so byte 256 is 0 again.
std::vector<std::uint8_t> counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

TEST(IntelHex, RecordsAsProgrammersReadThem) {
    const auto lines = linesOf(writeIntelHex(counting(32), 0));
    ASSERT_EQ(lines.size(), 3u);
    // Count, address, type, 16 data bytes and the checksum, which brings the sum of all bytes to 0
    // modulo 256: 10h + 78h = 88h, and 100h - 88h = 78h.
    EXPECT_EQ(lines[0], ":10000000000102030405060708090A0B0C0D0E0F78");
    EXPECT_EQ(lines[1], ":10001000101112131415161718191A1B1C1D1E1F68");
    EXPECT_EQ(lines[2], ":00000001FF");
}

TEST(IntelHex, AddressesBeyondSixtyFourKGetLinearAddressRecords) {
    // 8 bytes below 10000h, the rest above: no record may cross the boundary.
    const auto lines = linesOf(writeIntelHex(counting(24), 0xFFF8));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], ":08FFF8000001020304050607E5");
    // Type 04 sets the upper 16 address bits to 0001h. The next data record therefore starts again
    // at 0000h.
    EXPECT_EQ(lines[1], ":020000040001F9");
    EXPECT_EQ(lines[2], ":1000000008090A0B0C0D0E0F1011121314151617F8");
    EXPECT_EQ(lines[3], ":00000001FF");
    const auto high = linesOf(writeIntelHex(counting(16), 0x12340000));
    // Data that starts above 64K needs the upper half, 1234h, before its first byte.
    EXPECT_EQ(high[0], ":020000041234B4");
}

TEST(SRecords, HeaderDataCountAndEnd) {
    const auto lines = linesOf(writeSRecords(counting(16), 0, "AB"));
    ASSERT_EQ(lines.size(), 4u);
    // The checksum is the complement of the sum of count, address and data: 05h + 41h + 42h = 88h,
    // which gives 77h. The count covers address, data and checksum.
    EXPECT_EQ(lines[0], "S0050000414277");
    EXPECT_EQ(lines[1], "S1130000000102030405060708090A0B0C0D0E0F74");
    // S5 carries the number of data records, here one, where other records have an address.
    EXPECT_EQ(lines[2], "S5030001FB");
    EXPECT_EQ(lines[3], "S9030000FC");
}

TEST(SRecords, WiderAddressesTakeS2AndS3) {
    // The data ends at 103F7h, past 16 bits. Even the first record, whose own address would fit
    // S1, takes the wider form, and the end record matches it: S8 for S2, S7 for S3.
    const auto s2 = linesOf(writeSRecords(counting(1024), 0xFFF8, ""));
    EXPECT_EQ(s2[1].substr(0, 10), "S21400FFF8");  // count 14h, address 00FFF8h
    EXPECT_EQ(s2.back().substr(0, 2), "S8");
    const auto s3 = linesOf(writeSRecords(counting(16), 0x12345678, ""));
    EXPECT_EQ(s3[1].substr(0, 12), "S31512345678");
    EXPECT_EQ(s3.back().substr(0, 2), "S7");
}

TEST(Records, RoundTripsAtAnyAddress) {
    for (std::size_t size : {1024u, 2048u}) {
        const auto set = test::patternSet(size);
        // FFF8h makes the data cross a 64K boundary. At FFFFF800h the 2048 bytes end exactly at
        // FFFFFFFFh, where an end address kept in 32 bits would wrap to 0.
        for (std::uint32_t address : {0u, 0x400u, 0xFFF8u, 0x12340000u, 0xFFFFF800u}) {
            const auto hex = readIntelHex(textBytes(writeIntelHex(set, address)));
            ASSERT_TRUE(hex.ok()) << describe(hex.error) << " at " << address;
            EXPECT_EQ(hex.value.address, address);
            EXPECT_EQ(hex.value.bytes, set);
            const auto srec = readSRecords(textBytes(writeSRecords(set, address, "set")));
            ASSERT_TRUE(srec.ok()) << describe(srec.error) << " at " << address;
            EXPECT_EQ(srec.value.address, address);
            EXPECT_EQ(srec.value.bytes, set);
        }
    }
}

TEST(Records, ReadersTakeWindowsLineEndsAndLowerCase) {
    // The blank line between the records must be skipped too.
    const auto hex = readIntelHex(textBytes(":0200000012ab41\r\n\r\n:00000001ff\r\n"));
    ASSERT_TRUE(hex.ok()) << describe(hex.error);
    EXPECT_EQ(hex.value.bytes, (std::vector<std::uint8_t>{0x12, 0xAB}));
    // srec_cat ends with the count record when no start address is known.
    const auto srec =
        readSRecords(textBytes("S00600004844521B\r\nS1050000AABB95\r\nS5030001FB\r\n"));
    ASSERT_TRUE(srec.ok()) << describe(srec.error);
    EXPECT_EQ(srec.value.bytes, (std::vector<std::uint8_t>{0xAA, 0xBB}));
}

// What a means depends on the problem: the record type, the count claimed, or the address of a gap
// or overlap. Line counts from 1 and is 0 where the fault belongs to the file as a whole.
struct BadCase {
    const char* name;
    const char* text;
    Problem problem;
    std::size_t line;
    std::int64_t a;
};

TEST(IntelHex, RefusesDamagedFiles) {
    // Each text is right except for the one fault named, or shows which check comes first. With
    // count 03h and two data bytes the checksum is wrong as well, yet the length is reported. A
    // bad line also wins over a missing end record.
    const BadCase cases[] = {
        {"wrong checksum", ":10000000000102030405060708090A0B0C0D0E0F79\n:00000001FF\n",
         Problem::RecordChecksum, 1, 0},
        {"no colon", "10000000000102030405060708090A0B0C0D0E0F78\n", Problem::RecordSyntax, 1, 0},
        {"not hex", ":0200000012G341\n:00000001FF\n", Problem::RecordSyntax, 1, 0},
        {"count disagrees", ":0300000012AB41\n:00000001FF\n", Problem::RecordSyntax, 1, 0},
        {"cut short", ":10000000000102030405060708090A0B0C0D0E\n", Problem::RecordSyntax, 1, 0},
        {"no end record", ":0200000012AB41\n", Problem::NoEndRecord, 0, 0},
        {"empty", "", Problem::NoEndRecord, 0, 0},
        {"data after the end", ":00000001FF\n:0200000012AB41\n", Problem::AfterEnd, 2, 0},
        {"unknown type", ":00000006FA\n:00000001FF\n", Problem::RecordType, 1, 6},
        {"gap", ":0100000011EE\n:0100020022DB\n:00000001FF\n", Problem::Gap, 0, 1},
        {"overlap", ":0100000011EE\n:0100000022DD\n:00000001FF\n", Problem::Overlap, 0, 0},
        {"nothing to load", ":00000001FF\n", Problem::NoData, 0, 0},
    };
    for (const auto& c : cases) {
        const auto result = readIntelHex(textBytes(c.text));
        EXPECT_EQ(result.error.problem, c.problem) << c.name;
        EXPECT_EQ(result.error.line, c.line) << c.name;
        EXPECT_EQ(result.error.a, c.a) << c.name;
        // A refused file must not hand over the bytes read before the fault.
        EXPECT_TRUE(result.value.bytes.empty()) << c.name;
    }
}

TEST(SRecords, RefusesDamagedFiles) {
    // The S4 record has a valid checksum, so only its type can be refused. The wrong count record
    // claims 2 data records after one, and a is the claimed number. Without an S5 or an end record
    // the file counts as cut off.
    const BadCase cases[] = {
        {"wrong checksum", "S1050000AABB96\nS9030000FC\n", Problem::RecordChecksum, 1, 0},
        {"not an S-record", "X1050000AABB95\n", Problem::RecordSyntax, 1, 0},
        {"count disagrees", "S1060000AABB95\nS9030000FC\n", Problem::RecordSyntax, 1, 0},
        {"reserved S4", "S4030000FC\nS9030000FC\n", Problem::RecordType, 1, 4},
        {"count record wrong", "S1050000AABB95\nS5030002FA\n", Problem::RecordCount, 2, 2},
        {"no end", "S1050000AABB95\n", Problem::NoEndRecord, 0, 0},
        {"data after the end", "S9030000FC\nS1050000AABB95\n", Problem::AfterEnd, 2, 0},
        {"gap", "S1040000AA51\nS1040002BB3E\nS9030000FC\n", Problem::Gap, 0, 1},
    };
    for (const auto& c : cases) {
        const auto result = readSRecords(textBytes(c.text));
        EXPECT_EQ(result.error.problem, c.problem) << c.name;
        EXPECT_EQ(result.error.line, c.line) << c.name;
        EXPECT_EQ(result.error.a, c.a) << c.name;
    }
}

TEST(Records, MessagesNameTheLine) {
    const auto result = readIntelHex(textBytes(":00000001FF\n:0200000012AB41\n"));
    EXPECT_EQ(describe(result.error), "Zeile 2: Daten nach dem Endesatz");
    EXPECT_EQ(describe(lineFailure(Problem::RecordChecksum, 7)), "Zeile 7: falsche Prüfsumme");
}

}  // namespace
}  // namespace orb7
