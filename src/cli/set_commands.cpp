/*
 * Creates a set from a template, splits a set into two halves and joins two halves into a set.
 * Each command checks its call first, then gets its bytes, converts them and writes last, so a
 * failure in an earlier step leaves the outputs untouched. Wrong calls return kWrongCall; input
 * that can't be used and failed writes return kBadInput.
 */
#include <filesystem>

#include "charset/templates.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "formats/eprom_halves.h"
#include "formats/set_summary.h"

namespace fs = std::filesystem;

namespace orb7::cli {
namespace {

// Keeps the directory and replaces the last extension: "rom/a.b.bin" with "-lo.bin" gives
// "rom/a.b-lo.bin".
std::string beside(const std::string& input, std::string_view suffix) {
    const fs::path path(input);
    return (path.parent_path() / (path.stem().string() + std::string(suffix))).string();
}

// Compares resolved paths, so "rom/x.bin" and "rom/../rom/x.bin" count as one file when rom
// exists. weakly_canonical also accepts a file that is not there yet, as outputs often are not.
bool samePlace(const std::string& a, const std::string& b) {
    std::error_code ec;
    const fs::path pa = fs::weakly_canonical(a, ec);
    const fs::path pb = fs::weakly_canonical(b, ec);
    return ec ? a == b : pa == pb;
}

}  // namespace

int templateCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1)
        return reportUsage("template",
                           arguments.positional.empty() ? "NAME fehlt" : "nur ein NAME erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("template", "-o SATZ fehlt");
    const std::string& name = arguments.positional[0];
    const auto bytes = templateBytes(name);
    // An empty result is the sign for an unknown name, so a template must never be empty.
    if (bytes.empty())
        return reportUsage("template", "unbekannte Vorlage „" + name + "“ (" +
                                           std::string(kStandardTemplate) + " oder " +
                                           std::string(kExtendedTemplate) + ")");
    return writeOutput(*output, encodeSet(*output, bytes)) ? kSuccess : kBadInput;
}

int splitCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1)
        return reportUsage("split",
                           arguments.positional.empty() ? "SATZ fehlt" : "nur ein SATZ erwartet");
    const std::string& input = arguments.positional[0];
    std::string low, high;
    // Reads the option list directly because value would return only LO. Both indices exist: the
    // option is declared with two values, and the parser stores it only when it has both.
    if (const auto it = arguments.options.find("output"); it != arguments.options.end()) {
        low = it->second[0];
        high = it->second[1];
    } else {
        // Standard input has no file name from which to derive the two output names.
        if (input == kStdio)
            return reportUsage("split", "von der Standardeingabe nur mit -o LO HI");
        low = beside(input, "-lo.bin");
        high = beside(input, "-hi.bin");
    }
    if (low == kStdio || high == kStdio)
        return reportUsage("split", "LO und HI müssen Dateien sein");
    // With one file for both, the half written second would replace the first.
    if (samePlace(low, high)) return reportUsage("split", "LO und HI sind dieselbe Datei");

    const auto set = readSet(input);
    if (!set) return kBadInput;
    const auto halves = splitSet(*set);
    if (!halves.ok()) {
        reportFile(input, describe(halves.error));
        return kBadInput;
    }
    // Both halves are encoded before either is written, and writeOutputs gets them as one list, LO
    // first.
    const std::pair<std::string, Bytes> outputs[] = {{low, encodeSet(low, halves.value.low)},
                                                     {high, encodeSet(high, halves.value.high)}};
    return writeOutputs(outputs) ? kSuccess : kBadInput;
}

int joinCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 2) return reportUsage("join", "LO und HI erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("join", "-o SATZ fehlt");
    // Standard input can be read to its end only once, so it cannot supply both halves.
    if (arguments.positional[0] == kStdio && arguments.positional[1] == kStdio)
        return reportUsage("join", "nur eine Hälfte kann von der Standardeingabe kommen");
    Bytes halves[2];
    for (int i = 0; i < 2; ++i) {
        const std::string& path = arguments.positional[static_cast<std::size_t>(i)];
        auto bytes = readSet(path, false);
        if (!bytes) return kBadInput;
        // A half is exactly 1024 bytes; a 2048-byte file, though a valid set size, is refused here
        // under its own name.
        if (bytes->size() != 1024) {
            reportFile(path, describe(failure(Problem::NotAHalf,
                                              static_cast<std::int64_t>(bytes->size()))));
            return kBadInput;
        }
        halves[i] = std::move(*bytes);
    }
    // The order of the operands decides: the first file is taken as LO, the second as HI.
    const auto joined = joinHalves(halves[0], halves[1]);
    if (!joined.ok()) {
        reportFile(arguments.positional[0], describe(joined.error));
        return kBadInput;
    }
    return writeOutput(*output, encodeSet(*output, joined.value)) ? kSuccess : kBadInput;
}

}  // namespace orb7::cli
