/*
 * Writes bytes as Intel HEX text and reads such text back into an image. A data record holds only
 * the low 16 bits of its address; the rest comes from the latest address record, so both
 * directions carry that base from record to record and the order of the records matters. The
 * reader checks a record's form and checksum before using it, stops at the first error, and leaves
 * the assembled result to RecordImage.
 */
#include "formats/intel_hex.h"

#include <algorithm>
#include <vector>

namespace orb7 {
namespace {

// Applies to writing only; the reader takes as many bytes as a record's count says.
constexpr std::size_t kRecordData = 16;

enum RecordKind : std::uint8_t {
    kData = 0x00,
    kEndOfFile = 0x01,
    kSegmentAddress = 0x02,
    kSegmentStart = 0x03,
    kLinearAddress = 0x04,
    kLinearStart = 0x05,
};

// The data may have at most 255 bytes, because the count is a single byte. The offset goes out
// high byte first.
void appendRecord(std::string& out, std::uint8_t kind, std::uint16_t offset,
                  std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> record{static_cast<std::uint8_t>(data.size()),
                                     static_cast<std::uint8_t>(offset >> 8),
                                     static_cast<std::uint8_t>(offset & 0xFF), kind};
    record.insert(record.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (std::uint8_t b : record) sum = static_cast<std::uint8_t>(sum + b);
    // The checksum is the two's complement of the sum, so that the full record adds up to 0 modulo
    // 256. The end record 00 00 00 01 gets FFh.
    record.push_back(static_cast<std::uint8_t>(-sum));
    out += ':';
    for (std::uint8_t b : record) appendHexByte(out, b);
    out += '\n';
}

}  // namespace

std::string writeIntelHex(std::span<const std::uint8_t> bytes, std::uint32_t address) {
    std::string out;
    std::uint64_t at = address;
    std::uint64_t upper = 0;  // the 64K block the last linear address record chose
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Starting from block 0, an image below 64K needs no address record. Address 12345h gives
        // a block of 0001h and a data offset of 2345h.
        if ((at >> 16) != upper) {
            upper = at >> 16;
            const std::uint8_t block[2] = {static_cast<std::uint8_t>(upper >> 8),
                                           static_cast<std::uint8_t>(upper & 0xFF)};
            appendRecord(out, kLinearAddress, 0, block);
        }
        // A record never crosses into the next 64K block.
        const std::uint64_t room = 0x10000 - (at & 0xFFFF);
        const std::size_t n = static_cast<std::size_t>(
            std::min<std::uint64_t>({kRecordData, bytes.size() - done, room}));
        appendRecord(out, kData, static_cast<std::uint16_t>(at & 0xFFFF), bytes.subspan(done, n));
        done += n;
        at += n;
    }
    // Written for empty input too, as a reader takes a file without it for cut off.
    appendRecord(out, kEndOfFile, 0, {});
    return out;
}

Parsed<LoadedImage> readIntelHex(std::span<const std::uint8_t> text) {
    Parsed<LoadedImage> result;
    RecordImage image;
    TextLines lines(text);
    std::string_view line;
    std::vector<std::uint8_t> record;
    std::uint64_t base = 0;
    bool ended = false;
    while (lines.next(line)) {
        const std::size_t number = lines.number();
        // Empty lines are skipped even after the end record, where any other line is an error.
        if (line.empty()) continue;
        if (ended) {
            result.error = lineFailure(Problem::AfterEnd, number);
            return result;
        }
        // The 5 stands for count, two offset bytes, kind and checksum, so a count of 16 needs 21
        // bytes. The tests run in this order because record[0] may only be read once the record is
        // known not to be empty.
        if (line.front() != ':' || !decodeHexPairs(line.substr(1), record) || record.size() < 5 ||
            record.size() != 5u + record[0]) {
            result.error = lineFailure(Problem::RecordSyntax, number);
            return result;
        }
        // The sum includes the checksum byte, so an intact record gives 0.
        std::uint8_t sum = 0;
        for (std::uint8_t b : record) sum = static_cast<std::uint8_t>(sum + b);
        if (sum != 0) {
            result.error = lineFailure(Problem::RecordChecksum, number);
            return result;
        }
        const std::size_t count = record[0];
        const std::uint32_t offset = static_cast<std::uint32_t>(record[1] << 8 | record[2]);
        const std::uint8_t kind = record[3];
        // A view into the record, which the next line overwrites.
        const std::span<const std::uint8_t> data(record.data() + 4, count);
        // Reads two bytes, so it may only be called once the count is known to be 2.
        const auto word = [&] { return static_cast<std::uint64_t>(data[0] << 8 | data[1]); };
        switch (kind) {
            case kData:
                // The base has 64 bits, so the sum cannot wrap around to a low address before
                // add() judges it.
                if (!image.add(base + offset, data)) {
                    result.error = lineFailure(Problem::AddressTooHigh, number);
                    return result;
                }
                break;
            case kEndOfFile:
                if (count != 0) {
                    result.error = lineFailure(Problem::RecordSyntax, number);
                    return result;
                }
                ended = true;
                break;
            case kSegmentAddress:
            case kLinearAddress:
                if (count != 2) {
                    result.error = lineFailure(Problem::RecordSyntax, number);
                    return result;
                }
                // Replaces the base rather than adding to it. A linear word holds the upper 16
                // address bits, a segment word counts in steps of 16 bytes: 1000h means 10000000h
                // or 10000h.
                base = kind == kLinearAddress ? word() << 16 : word() << 4;
                break;
            case kSegmentStart:
            case kLinearStart:  // where a program would start: nothing to load
                if (count != 4) {
                    result.error = lineFailure(Problem::RecordSyntax, number);
                    return result;
                }
                break;
            // An unknown kind is refused rather than skipped, since its content would be lost
            // unnoticed.
            default:
                result.error = lineFailure(Problem::RecordType, number, kind);
                return result;
        }
    }
    // Without the end record the file may have been cut at a line break, which no checksum would
    // show.
    if (!ended) {
        result.error = failure(Problem::NoEndRecord);
        return result;
    }
    return image.finish();
}

}  // namespace orb7
