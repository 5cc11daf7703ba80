/*
 * Prints kind, size, empty codes and checksums of the files named on the command line, as German
 * text lines or, with --json, as one array. infoCommand fills a fresh Summary for each file and
 * hands it to textLine or jsonObject. jsonObject looks at error first; textLine does not, so
 * infoCommand calls it only while error is empty. A bad file turns the exit status to kBadInput,
 * but the files after it are still processed.
 */
#include <cstdio>

#include "cli/code_list.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "formats/checksums.h"
#include "formats/hex_text.h"
#include "formats/set_summary.h"

namespace orb7::cli {
namespace {

constexpr std::string_view kKindNormal = "normaler Zeichensatz 1K";
constexpr std::string_view kKindExtended = "erweiterter Zeichensatz 2K";

struct Summary {
    std::string file;
    std::string error;  // the file could not be read
    std::size_t size = 0;
    SetKind kind = SetKind::NotASet;
    std::vector<int> empty;
    Checksums sums;
};

std::string textLine(const Summary& s) {
    std::string line = shownName(s.file) + ": ";
    if (s.kind == SetKind::NotASet) {
        line += "kein Zeichensatz (" + std::to_string(s.size) + " Bytes statt 1024 oder 2048)";
    } else {
        line += std::string(s.kind == SetKind::Extended ? kKindExtended : kKindNormal) + ", " +
                std::to_string(s.size) +
                " Bytes, leer: " + (s.empty.empty() ? std::string("keine") : codeList(s.empty));
    }
    // Added for both kinds of result: a file of the wrong size still shows its sums.
    line += ", Summe16 " + hexNumber(s.sums.sum16, 4) + ", Summe32 " + hexNumber(s.sums.sum32, 8) +
            ", CRC-32 " + hexNumber(s.sums.crc32, 8);
    return line;
}

std::string jsonObject(const Summary& s) {
    std::string o = "  {\"file\": " + jsonString(s.file);
    if (!s.error.empty()) return o + ", \"error\": " + jsonString(s.error) + "}";
    const char* kind = s.kind == SetKind::Extended ? "extended"
                       : s.kind == SetKind::Normal ? "normal"
                                                   : "none";
    o += ", \"kind\": \"" + std::string(kind) + "\", \"size\": " + std::to_string(s.size);
    if (s.kind == SetKind::NotASet) {
        o += ", \"reason\": " + jsonString(std::to_string(s.size) + " Bytes statt 1024 oder 2048");
    } else {
        o += ", \"empty\": [";
        // Codes 0 and 32 come out as [0, 32]; a set without empty codes gives [].
        for (std::size_t i = 0; i < s.empty.size(); ++i)
            o += (i ? ", " : "") + std::to_string(s.empty[i]);
        o += "]";
    }
    // JSON has no hexadecimal numbers, so the sums go out as strings; 4 and 8 are the hex digits
    // of 16 and 32 bits.
    o += ", \"sum16\": \"" + hexDigits(s.sums.sum16, 4) + "\", \"sum32\": \"" +
         hexDigits(s.sums.sum32, 8) + "\", \"crc32\": \"" + hexDigits(s.sums.crc32, 8) + "\"}";
    return o;
}

}  // namespace

int infoCommand(const Arguments& arguments) {
    if (arguments.positional.empty()) return reportUsage("info", "DATEI fehlt");
    const bool json = arguments.has("json");
    // Once set to kBadInput it stays so; a later good file does not reset it.
    int status = kSuccess;
    std::string out = json ? "[\n" : "";
    bool first = true;
    for (const std::string& file : arguments.positional) {
        Summary s;
        s.file = file;
        const auto bytes = readSet(file, false, &s.error);
        if (!bytes) {
            status = kBadInput;
        } else {
            s.size = bytes->size();
            s.kind = setKind(s.size);
            s.empty = emptyCodes(*bytes);
            s.sums = checksums(*bytes);
            if (s.kind == SetKind::NotASet) status = kBadInput;
        }
        if (json) {
            out += (first ? "" : ",\n") + jsonObject(s);
            first = false;
        } else if (s.error.empty()) {
            out += textLine(s) + "\n";
        }
        // Line by line, so that a long list shows as it goes.
        if (!json) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    // The objects are joined without a newline after the last one, so it is added here before the
    // bracket.
    if (json) out += first ? "]\n" : "\n]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // fwrite may only fill the buffer, so a full disk can first show at the flush.
    if (std::fflush(stdout) != 0) return kBadInput;
    return status;
}

}  // namespace orb7::cli
