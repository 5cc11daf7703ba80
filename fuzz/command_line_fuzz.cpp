// The command-line splitter and the switch parser against a plain model of the rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "charset/templates.h"

namespace {

// Written for clarity, not speed: quote count, tabs as blanks, blanks inside quotes
// protected, then argument 1 without quotes.
std::string modelFirstArgument(std::string_view line) {
    // One unpaired quote anywhere voids the whole line: prog "/G gives an empty argument, not /G.
    std::size_t quotes = 0;
    for (char c : line) quotes += c == '"';
    if (quotes % 2 == 1) return {};

    std::vector<std::string> words(1);
    bool quoted = false;
    for (char c : line) {
        // Tabs turn into blanks before the quote test, so a quoted tab stays in the word as a
        // blank.
        if (c == '\t') c = ' ';
        if (c == '"') quoted = !quoted;
        if (c == ' ' && !quoted) {
            // A new word is opened only behind a non-empty one, so leading blanks and runs of
            // blanks add no empty words.
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        words.back().push_back(c);
    }
    // A line ending in a blank, such as "prog ", leaves an empty second word, which counts as no
    // argument.
    if (words.size() < 2 || words[1].empty()) return {};
    std::string result;
    for (char c : words[1]) {
        if (c == '"') continue;
        // A 0xFE byte in the input itself also comes out as a blank, which the protection byte
        // check below relies on.
        result.push_back(c == '\xFE' ? ' ' : c);
    }
    return result;
}

// The pair may stand anywhere, so x/G counts as well as /G, but /g does not. Writing i + 1 < size
// rather than i < size - 1 keeps an empty string from wrapping the unsigned bound.
bool hasPair(std::string_view s, char a, char b) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == a && s[i + 1] == b) return true;
    return false;
}

[[noreturn]] void fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "%s for a command line of %zu bytes\n", what, line.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string argument = orb7::firstArgument(line);
    if (argument != modelFirstArgument(line)) fail("firstArgument differs from the model", line);
    // Splitting and unquoting only drop bytes or replace one by one, so the argument can't grow.
    if (argument.size() > line.size()) fail("argument longer than the command line", line);
    if (argument.find_first_of("\"\t\xFE") != std::string::npos)
        fail("quote, tab or protection byte left in the argument", line);

    const orb7::StartOptions options = orb7::parseSwitches(argument);
    if (options.green != hasPair(argument, '/', 'G')) fail("/G misread", line);
    if (options.inverse != hasPair(argument, '/', 'I')) fail("/I misread", line);
    const bool extended = hasPair(argument, '/', 'E');
    if (options.startTemplate != (extended ? orb7::kExtendedTemplate : orb7::kStandardTemplate))
        fail("/E misread", line);
    return 0;
}
