/*
 * Builds the program's messages and writes them to standard error, which keeps them out of results
 * sent to standard output.
 */
#include "cli/report.h"

#include <cstdio>

namespace orb7::cli {

namespace {
// Writes by length, since a string_view need not end in a zero byte.
void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }
}  // namespace

std::string shownName(std::string_view path, bool output) {
    if (path == kStdio) return output ? "(Standardausgabe)" : "(Standardeingabe)";
    return std::string(path);
}

void reportFile(std::string_view path, std::string_view reason, bool output) {
    put(std::string(kProgram) + ": " + shownName(path, output) + ": " + std::string(reason) + "\n");
}

int reportUsage(std::string_view command, std::string_view reason) {
    // For "hex" the call reads "orb7rom hex"; it opens the message and is repeated in the help
    // hint.
    std::string call(kProgram);
    if (!command.empty()) call.append(" ").append(command);
    std::string text = call;
    text.append(": ").append(reason).append("\n„").append(call).append(
        " --help“ zeigt den Aufruf.\n");
    put(text);
    return kWrongCall;
}

void note(std::string_view line) { put(std::string(line) + "\n"); }

}  // namespace orb7::cli
