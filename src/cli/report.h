#pragma once

#include <string>
#include <string_view>

namespace orb7::cli {

enum Exit : int { kSuccess = 0, kBadInput = 1, kWrongCall = 2 };

inline constexpr std::string_view kProgram = "orb7rom";
inline constexpr std::string_view kStdio = "-";

// How a file is named in messages; "-" is standard input or output.
std::string shownName(std::string_view path, bool output = false);

// "orb7rom: FILE: reason" on standard error.
void reportFile(std::string_view path, std::string_view reason, bool output = false);

// A wrong call: the reason and where to find help on standard error; returns kWrongCall.
int reportUsage(std::string_view command, std::string_view reason);

// A line on standard error, as is.
void note(std::string_view line);

}  // namespace orb7::cli
