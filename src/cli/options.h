#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orb7::cli {

struct OptionSpec {
    std::string_view longName;  // without the dashes
    char shortName = 0;         // 0: none
    int values = 0;             // how many arguments follow it: 0, 1 or 2
};

struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>, std::less<>> options;  // by long name
    bool help = false;

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    std::optional<std::string> value(std::string_view name) const;
};

struct ParseOutcome {
    Arguments arguments;
    std::string error;  // empty when the call was understood
};

// Options anywhere among the operands, as "--name value", "--name=value", "-o value" or
// "-ovalue"; "--" ends them; "-" alone is an operand. -h and --help are always known.
ParseOutcome parseArguments(std::span<const std::string> args, std::span<const OptionSpec> known);

// A count of something: decimal, 0x… or …h hexadecimal.
std::optional<unsigned long long> parseNumber(std::string_view text);

}  // namespace orb7::cli
