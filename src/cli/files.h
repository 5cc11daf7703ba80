#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orb7::cli {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or standard input for "-"; nothing when it cannot be read, which is
// reported and, if asked for, handed over in `reason`.
std::optional<Bytes> readInput(const std::string& path, std::string* reason = nullptr);

// Through the safe replacement, or to standard output for "-"; false (reported) on failure.
bool writeOutput(const std::string& path, std::span<const std::uint8_t> bytes);

// Outputs that stand or fall together: when one fails, those written before it get their
// old contents back, or are removed if they are new.
bool writeOutputs(std::span<const std::pair<std::string, Bytes>> outputs);

enum class SetEncoding { Binary, IntelHex, SRecords };

// By the name's extension: .hex and .ihx Intel HEX, .s19, .srec and .mot S-records.
SetEncoding encodingOf(std::string_view path);

// The name without folder and extension, for headers and font names; "orb7" for "-".
std::string stemOf(std::string_view path);

// A set file's bytes, read from records where the name says so; nothing (reported) on
// failure. `requireSet` also refuses any size but 1024 and 2048.
std::optional<Bytes> readSet(const std::string& path, bool requireSet = true,
                             std::string* reason = nullptr);

// The set in the encoding its name asks for.
Bytes encodeSet(const std::string& path, std::span<const std::uint8_t> set);

}  // namespace orb7::cli
