/*
 * Picks the command named by the first argument and runs it with its parsed options. The tables
 * tie each command to its options, help text and function; run finds the entry, has parseArguments
 * check the rest against its options, then calls the function. Help and version texts go to
 * standard output, wrong calls to reportUsage.
 */
#include <cstdio>

#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/report.h"
#include "platform/version.h"

namespace orb7::cli {
namespace {

constexpr OptionSpec kOutput{"output", 'o', 1};
constexpr OptionSpec kFormat{"format", 'f', 1};

// Short name 0 leaves --json without a short form: an argument from the command line cannot
// contain a zero character to match it.
constexpr OptionSpec kInfoOptions[] = {{"json", 0, 0}};
constexpr OptionSpec kTemplateOptions[] = {kOutput};
// Takes two values, so kOutput does not fit; splitCommand indexes both.
constexpr OptionSpec kSplitOptions[] = {{"output", 'o', 2}};
constexpr OptionSpec kJoinOptions[] = {kOutput};
constexpr OptionSpec kHexOptions[] = {kOutput, {"address", 'a', 1}, kFormat};
constexpr OptionSpec kBinOptions[] = {kOutput, kFormat};
constexpr OptionSpec kImportOptions[] = {
    kOutput, {"rows", 'r', 1}, {"offset", 'k', 1}, {"base", 'b', 1}, {"quiet", 'q', 0}};
constexpr OptionSpec kExportOptions[] = {kOutput, {"scale", 's', 1}, kFormat};

// A new command needs an entry here to be found by run and by "help NAME".
constexpr Command kCommands[] = {
    {"info", kInfoOptions, kInfoHelp, infoCommand},
    {"template", kTemplateOptions, kTemplateHelp, templateCommand},
    {"split", kSplitOptions, kSplitHelp, splitCommand},
    {"join", kJoinOptions, kJoinHelp, joinCommand},
    {"hex", kHexOptions, kHexHelp, hexCommand},
    {"bin", kBinOptions, kBinHelp, binCommand},
    {"import", kImportOptions, kImportHelp, importCommand},
    {"export", kExportOptions, kExportHelp, exportCommand},
};

int printOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The flush brings out write errors still hidden by buffering, so they reach the exit status.
    return std::fflush(stdout) == 0 ? kSuccess : kBadInput;
}

const Command* findCommand(std::string_view name) {
    for (const auto& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace

int run(std::span<const std::string> args) {
    if (args.empty()) return reportUsage("", "Befehl fehlt");
    const std::string& first = args[0];
    if (first == "-h" || first == "--help") return printOut(kMainHelp);
    if (first == "--version") return printOut(std::string(kProgram) + " " + ORB7_VERSION + "\n");
    if (first == "help") {
        if (args.size() == 1) return printOut(kMainHelp);
        const Command* command = findCommand(args[1]);
        if (!command) return reportUsage("", "unbekannter Befehl „" + args[1] + "“");
        return printOut(command->help);
    }
    const Command* command = findCommand(first);
    if (!command) {
        // Options of a command must follow its name; one placed first ends here with a message of
        // its own.
        if (!first.empty() && first[0] == '-')
            return reportUsage("", "unbekannte Option „" + first + "“");
        return reportUsage("", "unbekannter Befehl „" + first + "“");
    }
    const ParseOutcome parsed = parseArguments(args.subspan(1), command->options);
    // Errors come before help: "hex --help --foo" reports the unknown option instead of showing
    // the help.
    if (!parsed.error.empty()) return reportUsage(command->name, parsed.error);
    if (parsed.arguments.help) return printOut(command->help);
    return command->run(parsed.arguments);
}

}  // namespace orb7::cli
