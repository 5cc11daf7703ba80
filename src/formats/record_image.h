#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

// Bytes as a record file places them: from the lowest address on, without gaps.
struct LoadedImage {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
};

// Gathers the data records of a file and checks that they form one block, each byte given
// once.
class RecordImage {
  public:
    // False when the data would reach beyond 4 GiB.
    bool add(std::uint64_t address, std::span<const std::uint8_t> data);
    Parsed<LoadedImage> finish();

  private:
    struct Piece {
        std::uint64_t address;
        std::vector<std::uint8_t> data;
    };
    std::vector<Piece> pieces_;
};

// The lines of a text file with their numbers, line ends (LF or CR LF) and trailing blanks
// removed.
class TextLines {
  public:
    explicit TextLines(std::span<const std::uint8_t> text) : text_(text) {}
    bool next(std::string_view& line);
    std::size_t number() const { return number_; }

  private:
    std::span<const std::uint8_t> text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
};

// Pairs of hexadecimal digits to bytes; false for anything else or an odd count.
bool decodeHexPairs(std::string_view digits, std::vector<std::uint8_t>& bytes);

void appendHexByte(std::string& out, std::uint8_t value);

}  // namespace orb7
