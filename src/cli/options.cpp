/*
 * Sorts the command line into operands and options in one pass from left to right, and reads
 * numbers given as text. parseArguments looks each option up in the caller's table and stores its
 * values under the long name, so -o and --output share one entry. The first error ends the pass
 * with the arguments read so far still in the outcome, so a caller must look at error before using
 * them.
 */
#include "cli/options.h"

#include <charconv>

namespace orb7::cli {
namespace {

const OptionSpec* findLong(std::span<const OptionSpec> known, std::string_view name) {
    for (const auto& option : known)
        if (option.longName == name) return &option;
    return nullptr;
}

const OptionSpec* findShort(std::span<const OptionSpec> known, char name) {
    for (const auto& option : known)
        if (option.shortName == name) return &option;
    return nullptr;
}

}  // namespace

std::optional<std::string> Arguments::value(std::string_view name) const {
    const auto it = options.find(name);
    // A flag is stored with an empty list, so it gives nullopt just like an absent option; has
    // tells the two apart.
    if (it == options.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

ParseOutcome parseArguments(std::span<const std::string> args, std::span<const OptionSpec> known) {
    ParseOutcome outcome;
    Arguments& parsed = outcome.arguments;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (operandsOnly || arg == "-" || arg.empty() || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        // Not reached by an argument already taken as a value: in "-o -h" the -h is the output
        // name. The pass goes on, so a later error is still found.
        if (arg == "-h" || arg == "--help") {
            parsed.help = true;
            continue;
        }
        const OptionSpec* option = nullptr;
        std::optional<std::string> attached;
        std::string shown = arg;
        if (arg.rfind("--", 0) == 0) {
            std::string_view name = std::string_view(arg).substr(2);
            // Splits at the first '=': "--output=a=b" gives the value "a=b", and "--output=" an
            // empty value rather than none.
            if (const auto eq = name.find('='); eq != std::string_view::npos) {
                attached = std::string(name.substr(eq + 1));
                name = name.substr(0, eq);
                shown = "--" + std::string(name);
            }
            option = findLong(known, name);
        } else {
            // arg[1] exists, because a lone "-" has already become an operand.
            option = findShort(known, arg[1]);
            shown = arg.substr(0, 2);
            if (arg.size() > 2) attached = arg.substr(2);
        }
        if (!option) {
            outcome.error = "unbekannte Option „" + shown + "“";
            return outcome;
        }
        std::vector<std::string> values;
        if (attached) {
            // An attached text can supply just one value, so flags and options with two values
            // refuse it.
            if (option->values != 1) {
                outcome.error = "„" + shown + "“ " +
                                (option->values == 0 ? std::string("nimmt keinen Wert")
                                                     : "braucht zwei Werte als eigene Argumente");
                return outcome;
            }
            values.push_back(*attached);
        } else {
            for (int v = 0; v < option->values; ++v) {
                // Takes the following arguments as they stand, leading dashes included, which lets
                // "-o -" name standard output.
                if (++i >= args.size()) {
                    outcome.error =
                        "„" + shown + "“ braucht " +
                        (option->values == 1 ? std::string("einen Wert") : "zwei Werte");
                    return outcome;
                }
                values.push_back(args[i]);
            }
        }
        parsed.options[std::string(option->longName)] = std::move(values);  // the last one counts
    }
    return outcome;
}

std::optional<unsigned long long> parseNumber(std::string_view text) {
    int base = 10;
    // "0x10" and "10h" both give 16. A bare "0x" is too short for this branch and fails below as
    // decimal, because the x is left over.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    } else if (text.size() > 1 && (text.back() == 'h' || text.back() == 'H')) {
        text.remove_suffix(1);
        base = 16;
    }
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character it can't use, so the end check refuses "12a"; ec
    // catches overflow and text without a leading digit.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace orb7::cli
