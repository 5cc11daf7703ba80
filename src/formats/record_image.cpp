/*
 * Supports readers of text record files: TextLines splits the text, decodeHexPairs() turns digits
 * into bytes, and RecordImage collects the data pieces in any order until finish() sorts and joins
 * them into one block.
 */
#include "formats/record_image.h"

#include <algorithm>

namespace orb7 {

bool RecordImage::add(std::uint64_t address, std::span<const std::uint8_t> data) {
    // The end may equal 4 GiB: 16 bytes at FFFFFFF0h are accepted, 17 are not.
    if (address + data.size() > (std::uint64_t{1} << 32)) return false;
    // Empty pieces are dropped, since one lying apart from the block would show up in finish() as
    // a gap.
    if (!data.empty()) pieces_.push_back({address, {data.begin(), data.end()}});
    return true;
}

Parsed<LoadedImage> RecordImage::finish() {
    Parsed<LoadedImage> result;
    if (pieces_.empty()) {
        result.error = failure(Problem::NoData);
        return result;
    }
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [](const Piece& a, const Piece& b) { return a.address < b.address; });
    result.value.address = static_cast<std::uint32_t>(pieces_.front().address);
    std::uint64_t next = pieces_.front().address;
    for (const Piece& piece : pieces_) {
        // After sorting, each piece must start where the one before ended. After 16 bytes at
        // 0100h, a piece at 0120h reports a gap at 0110h, and one at 0108h an overlap at 0108h.
        if (piece.address != next) {
            result.error = piece.address < next
                               ? failure(Problem::Overlap, static_cast<std::int64_t>(piece.address))
                               : failure(Problem::Gap, static_cast<std::int64_t>(next));
            result.value = {};
            return result;
        }
        result.value.bytes.insert(result.value.bytes.end(), piece.data.begin(), piece.data.end());
        next = piece.address + piece.data.size();
    }
    return result;
}

// The line is a view into the text, not a copy. Numbers start at 1 and count blank lines too.
bool TextLines::next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const auto* begin = reinterpret_cast<const char*>(text_.data()) + pos_;
    const std::string_view rest(begin, text_.size() - pos_);
    const std::size_t end = rest.find('\n');
    line = rest.substr(0, end);
    // A last line without a line feed still counts; a final line feed adds no empty line.
    pos_ += end == std::string_view::npos ? rest.size() : end + 1;
    ++number_;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return true;
}

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// On failure `bytes` may hold the pairs decoded so far. No digits at all give true and no bytes.
bool decodeHexPairs(std::string_view digits, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (digits.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int hi = hexValue(digits[i]);
        const int lo = hexValue(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return true;
}

void appendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[value >> 4];
    out += kDigits[value & 0xF];
}

}  // namespace orb7
