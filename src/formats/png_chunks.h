#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/format_error.h"

namespace orb7 {

// A PNG file's chunks, read and written without a decoder: a file is checked with them
// before any decoder sees it, and the sheet's text travels in them, the same on every system.

struct PngText {
    std::string key;
    std::string text;
};

struct PngOutline {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<PngText> texts;  // tEXt, zTXt and iTXt whose checksum holds
};

bool isPng(std::span<const std::uint8_t> bytes);

// Refuses a file whose chunks claim more bytes than it has, that lacks IHDR at the start or
// IEND, or whose critical chunks have a wrong checksum. Decoders take a chunk into memory
// at the length it claims, so this comes before them. Ancillary chunks with a wrong checksum
// are passed over, as libpng does.
Parsed<PngOutline> outlinePng(std::span<const std::uint8_t> bytes);

// Puts a tEXt chunk right after IHDR; false when the file does not start with one. The key
// is Latin-1 of 1 to 79 characters.
bool insertText(std::vector<std::uint8_t>& png, const PngText& text);

}  // namespace orb7
