/*
 * Converts between a character set and its hex record text: hexCommand writes Intel HEX or
 * S-records, binCommand reads them back into plain bytes. Both settle output name and format
 * before they read the input, so a wrong call ends with kWrongCall and nothing read. Failures in
 * reading, decoding or writing give kBadInput.
 */
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "formats/intel_hex.h"
#include "formats/set_summary.h"
#include "formats/srecord.h"

namespace orb7::cli {
namespace {

// --format if given, else `fallback`; Binary for an unknown name.
std::optional<SetEncoding> chosenFormat(const Arguments& arguments, SetEncoding fallback) {
    const auto format = arguments.value("format");
    if (!format) return fallback;
    if (*format == "ihex") return SetEncoding::IntelHex;
    if (*format == "srec") return SetEncoding::SRecords;
    // An unknown name gives nullopt, which both commands answer with a usage error.
    return std::nullopt;
}

// By the file's first character: ':' starts Intel HEX, 'S' S-records.
SetEncoding sniff(const Bytes& bytes) {
    for (std::uint8_t b : bytes) {
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') continue;
        if (b == ':') return SetEncoding::IntelHex;
        if (b == 'S') return SetEncoding::SRecords;
        // The first character that is not white space decides; a file that is empty or all blanks
        // also ends up as Binary.
        break;
    }
    return SetEncoding::Binary;
}

}  // namespace

int hexCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1) return reportUsage("hex", "ein SATZ erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("hex", "-o AUS fehlt");
    // The output name supplies the format unless --format is given; Binary then means that neither
    // settled it.
    const auto format = chosenFormat(arguments, encodingOf(*output));
    if (!format) return reportUsage("hex", "--format nimmt ihex oder srec");
    if (*format == SetEncoding::Binary)
        return reportUsage("hex", "das Format von „" + shownName(*output, true) +
                                      "“ ist unklar: Endung .hex oder .s19 oder --format angeben");
    unsigned long long address = 0;
    if (const auto text = arguments.value("address")) {
        const auto parsed = parseNumber(*text);
        // Keeps the address within 32 bits, so the cast further down loses nothing and the sum
        // with the set size cannot overflow.
        if (!parsed || *parsed > 0xFFFFFFFFull)
            return reportUsage("hex", "ungültige Adresse „" + *text + "“");
        address = *parsed;
    }
    const std::string& input = arguments.positional[0];
    const auto set = readSet(input);
    if (!set) return kBadInput;
    // The sum is the address after the last byte, so 100000000h itself is allowed: 1024 bytes at
    // FFFFFC00h just fit, 2048 do not.
    if (address + set->size() > 0x100000000ull)
        return reportUsage("hex", "der Satz reicht über die Adresse FFFFFFFFh hinaus");
    const auto at = static_cast<std::uint32_t>(address);
    const std::string text = *format == SetEncoding::IntelHex
                                 ? writeIntelHex(*set, at)
                                 : writeSRecords(*set, at, stemOf(input));
    const Bytes bytes(text.begin(), text.end());
    return writeOutput(*output, bytes) ? kSuccess : kBadInput;
}

int binCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1) return reportUsage("bin", "eine Datei EIN erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("bin", "-o SATZ fehlt");
    // --format cannot yield Binary, so here that value stands for "not given" and leads to sniff.
    // A given format is used without looking at the content.
    const auto format = chosenFormat(arguments, SetEncoding::Binary);
    if (!format) return reportUsage("bin", "--format nimmt ihex oder srec");
    const std::string& input = arguments.positional[0];
    const auto bytes = readInput(input);
    if (!bytes) return kBadInput;
    const SetEncoding encoding = *format == SetEncoding::Binary ? sniff(*bytes) : *format;
    if (encoding == SetEncoding::Binary) {
        reportFile(input, "weder Intel HEX noch S-Records");
        return kBadInput;
    }
    const auto image =
        encoding == SetEncoding::IntelHex ? readIntelHex(*bytes) : readSRecords(*bytes);
    FormatError error = image.error;
    // The size is checked only after successful decoding; otherwise the decoder's own error would
    // be replaced by one about the size.
    if (image.ok()) error = checkSetSize(image.value.bytes.size());
    if (error.problem != Problem::None) {
        reportFile(input, describe(error));
        return kBadInput;
    }
    return writeOutput(*output, image.value.bytes) ? kSuccess : kBadInput;
}

}  // namespace orb7::cli
