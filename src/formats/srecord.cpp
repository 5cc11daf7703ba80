/*
 * Writes and reads Motorola S-records. Writing sends each record through appendRecord(), which
 * adds length and checksum. Reading takes the text line by line, checks syntax, checksum and
 * record order, and passes the data to a RecordImage, whose finish() joins it into one block. Both
 * directions take the width of the address field from kAddressBytes.
 */
#include "formats/srecord.h"

#include <algorithm>
#include <vector>

namespace orb7 {
namespace {

constexpr std::size_t kRecordData = 16;
constexpr std::size_t kHeaderMax = 64;

// Address bytes of the S-record types 0 to 9; 0 for the reserved S4.
constexpr int kAddressBytes[10] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

void appendRecord(std::string& out, int type, std::uint32_t address,
                  std::span<const std::uint8_t> data) {
    const int width = kAddressBytes[type];
    // The length byte counts address, data and checksum: a full S1 record has 2 + 16 + 1 = 19,
    // written 13h. It must stay within 255, which kRecordData and kHeaderMax ensure.
    std::vector<std::uint8_t> record{
        static_cast<std::uint8_t>(static_cast<std::size_t>(width) + data.size() + 1)};
    for (int i = width - 1; i >= 0; --i)
        record.push_back(static_cast<std::uint8_t>((address >> (8 * i)) & 0xFF));
    record.insert(record.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (std::uint8_t b : record) sum = static_cast<std::uint8_t>(sum + b);
    // The checksum is the complement of the sum of length, address and data; the type is left out.
    // An S9 record with address 0 sums to 03h and ends in FCh.
    record.push_back(static_cast<std::uint8_t>(~sum));
    out += 'S';
    out += static_cast<char>('0' + type);
    for (std::uint8_t b : record) appendHexByte(out, b);
    out += '\n';
}

}  // namespace

std::string writeSRecords(std::span<const std::uint8_t> bytes, std::uint32_t address,
                          std::string_view header) {
    std::string out;
    const auto* text = reinterpret_cast<const std::uint8_t*>(header.data());
    appendRecord(out, 0, 0, {text, std::min(header.size(), kHeaderMax)});
    // The last byte's address decides, so all data records share one type: 256 bytes at FF00h end
    // at FFFFh and still fit S1, while one more byte calls for S2.
    const std::uint64_t last = address + (bytes.empty() ? 0 : bytes.size() - 1);
    const int type = last <= 0xFFFF ? 1 : last <= 0xFFFFFF ? 2 : 3;
    std::uint32_t records = 0;
    for (std::size_t done = 0; done < bytes.size(); done += kRecordData) {
        const std::size_t n = std::min(kRecordData, bytes.size() - done);
        appendRecord(out, type, static_cast<std::uint32_t>(address + done), bytes.subspan(done, n));
        ++records;
    }
    std::vector<std::uint8_t> none;
    // S5 has two bytes for the count, so 65536 records, or 1 MiB of data, are the first to need
    // S6.
    if (records <= 0xFFFF)
        appendRecord(out, 5, records, none);
    else
        appendRecord(out, 6, records, none);
    appendRecord(out, 10 - type, 0, none);  // S9, S8 or S7 to match the data records
    return out;
}

Parsed<LoadedImage> readSRecords(std::span<const std::uint8_t> text) {
    Parsed<LoadedImage> result;
    RecordImage image;
    TextLines lines(text);
    std::string_view line;
    std::vector<std::uint8_t> record;
    std::uint64_t dataRecords = 0;
    bool ended = false;
    bool countedLast = false;
    while (lines.next(line)) {
        const std::size_t number = lines.number();
        // Skipped before the test for an ended file, so blank lines may follow the end record.
        if (line.empty()) continue;
        if (ended) {
            result.error = lineFailure(Problem::AfterEnd, number);
            return result;
        }
        if (line.size() < 2 || line[0] != 'S' || line[1] < '0' || line[1] > '9') {
            result.error = lineFailure(Problem::RecordSyntax, number);
            return result;
        }
        const int type = line[1] - '0';
        const int width = kAddressBytes[type];
        // The tests build on each other: two bytes must exist before the length byte is compared,
        // and the last test leaves room for address and checksum, without which the data size
        // below would wrap around.
        if (!decodeHexPairs(line.substr(2), record) || record.size() < 2 ||
            record.size() != 1u + record[0] || record.size() < 2u + static_cast<unsigned>(width)) {
            result.error = lineFailure(Problem::RecordSyntax, number);
            return result;
        }
        std::uint8_t sum = 0;
        for (std::uint8_t b : record) sum = static_cast<std::uint8_t>(sum + b);
        // The sum includes the checksum itself, and a value plus its complement gives FFh.
        if (sum != 0xFF) {
            result.error = lineFailure(Problem::RecordChecksum, number);
            return result;
        }
        if (type == 4) {
            result.error = lineFailure(Problem::RecordType, number, type);
            return result;
        }
        std::uint64_t address = 0;
        for (int i = 0; i < width; ++i)
            address = address << 8 | record[1 + static_cast<std::size_t>(i)];
        // Leaves out the length byte, the address and the checksum. The view is good only until
        // the next line refills `record`; RecordImage copies what it keeps.
        const std::span<const std::uint8_t> data(
            record.data() + 1 + width, record.size() - 2 - static_cast<std::size_t>(width));
        // Any later record cancels an earlier count, so a count record can close the file only as
        // its last record.
        countedLast = false;
        switch (type) {
            case 0:  // header: a name, nothing to load
                break;
            case 1:
            case 2:
            case 3:
                image.add(address, data);  // at most 4 GiB with four address bytes
                ++dataRecords;
                break;
            case 5:
            case 6:
                if (!data.empty()) {
                    result.error = lineFailure(Problem::RecordSyntax, number);
                    return result;
                }
                // The address field holds the count here. It covers the S1 to S3 records so far,
                // not the S0 header.
                if (address != dataRecords) {
                    result.error = lineFailure(Problem::RecordCount, number,
                                               static_cast<std::int64_t>(address),
                                               static_cast<std::int64_t>(dataRecords));
                    return result;
                }
                countedLast = true;
                break;
            default:  // S7, S8, S9: where a program would start
                if (!data.empty()) {
                    result.error = lineFailure(Problem::RecordSyntax, number);
                    return result;
                }
                ended = true;
                break;
        }
    }
    if (!ended && !countedLast) {
        result.error = failure(Problem::NoEndRecord);
        return result;
    }
    return image.finish();
}

}  // namespace orb7
