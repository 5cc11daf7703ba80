/*
 * Implements the import and export subcommands, which turn bitmap fonts into sets and sets into
 * fonts. Both check the call first and read files only when it makes sense, so a wrong option ends
 * in reportUsage without touching anything. Import then decodes the font, settles the row count,
 * fetches a matching base, merges the two and writes the encoded set. Export reads the set,
 * converts it to a BitmapFont and passes that to the writer of the chosen format, compressing
 * last. The output is written only after every conversion has succeeded.
 */
#include <algorithm>
#include <cctype>

#include "charset/image.h"
#include "charset/templates.h"
#include "cli/code_list.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "formats/bdf.h"
#include "formats/font_file.h"
#include "formats/font_import.h"
#include "formats/gzip.h"
#include "formats/png_sheet.h"
#include "formats/psf.h"
#include "formats/set_font.h"

namespace orb7::cli {
namespace {

enum class FontFormat { Unknown, Png, Psf, Bdf };

// Compares without regard to ASCII case, so "FONT.PSF" ends with ".psf". The length check comes
// first because the iterator would otherwise start before the text.
bool endsWith(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(),
                      text.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

FontFormat formatNamed(std::string_view name) {
    if (name == "png") return FontFormat::Png;
    if (name == "psf") return FontFormat::Psf;
    if (name == "bdf") return FontFormat::Bdf;
    return FontFormat::Unknown;
}

FontFormat formatByName(std::string_view path) {
    // Dropping ".gz" first lets "a.psf.gz" be recognised as PSF; the compression itself is decided
    // separately in exportCommand.
    if (endsWith(path, ".gz")) path.remove_suffix(3);
    if (endsWith(path, ".png")) return FontFormat::Png;
    if (endsWith(path, ".psf")) return FontFormat::Psf;
    if (endsWith(path, ".bdf")) return FontFormat::Bdf;
    return FontFormat::Unknown;
}

// Has three outcomes: nothing when the option is absent, -1 when the text is no number or out of
// range, otherwise the value. For --offset, "300" gives -1 because 255 is the limit. `least` must
// not be negative, or -1 would be ambiguous and the unsigned comparison would wrap.
std::optional<int> numberOption(const Arguments& arguments, std::string_view name, int least,
                                int most) {
    const auto text = arguments.value(name);
    if (!text) return std::nullopt;
    const auto value = parseNumber(*text);
    if (!value || *value < static_cast<unsigned long long>(least) ||
        *value > static_cast<unsigned long long>(most))
        return -1;
    return static_cast<int>(*value);
}

}  // namespace

int importCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1) return reportUsage("import", "eine SCHRIFT erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("import", "-o SATZ fehlt");
    ImportOptions options;
    if (const auto rows = numberOption(arguments, "rows", 8, 14)) {
        // The range check lets 9 to 13 through, so the two permitted heights are compared here;
        // this also catches the -1 of an invalid number.
        if (*rows != kNormalRows && *rows != kMaxRows)
            return reportUsage("import", "--rows nimmt 8 oder 14");
        options.rows = *rows;
    }
    if (const auto offset = numberOption(arguments, "offset", 0, 255)) {
        if (*offset < 0) return reportUsage("import", "--offset nimmt eine Zeile von 0 bis 255");
        options.offset = *offset;
    }
    const std::string baseName = arguments.value("base").value_or("");
    // A template name wins over a file of the same name; such a file can still be given with a
    // folder, as in "./Vorlage_ZG1".
    const bool baseIsTemplate = !templateBytes(baseName).empty();

    const std::string& fontPath = arguments.positional[0];
    const auto fontBytes = readInput(fontPath);
    if (!fontBytes) return kBadInput;
    const auto font = readFont(*fontBytes);
    if (!font.ok()) {
        reportFile(fontPath, describe(font.error));
        return kBadInput;
    }
    // The height has to be known before the base is looked at, because it decides whether the base
    // must have 1024 or 2048 bytes.
    const auto rows = importRows(font.value, options);
    if (!rows.ok()) {
        reportFile(fontPath, describe(rows.error));
        return kBadInput;
    }
    const bool extended = rows.value == kMaxRows;
    std::string shownBase(extended ? kExtendedTemplate : kStandardTemplate);
    // Stays empty without --base; importFont gets it that way, and the closing message then names
    // the template that fits the height.
    Bytes base;
    if (baseIsTemplate) {
        const auto bytes = templateBytes(baseName);
        base.assign(bytes.begin(), bytes.end());
        shownBase = baseName;
    } else if (!baseName.empty()) {
        auto bytes = readSet(baseName);
        if (!bytes) return kBadInput;
        base = std::move(*bytes);
        shownBase = shownName(baseName);
    }
    // An 8-row import with a 2048-byte base is refused, as is a 14-row import with 1024 bytes. An
    // empty base skips the check.
    if (!base.empty() && base.size() != (extended ? kExtendedSize : kNormalSize)) {
        reportFile(baseName, describe(failure(Problem::BaseMismatch,
                                              static_cast<std::int64_t>(base.size()), rows.value)));
        return kBadInput;
    }
    const auto imported = importFont(font.value, options, base);
    if (!imported.ok()) {
        reportFile(fontPath, describe(imported.error));
        return kBadInput;
    }
    if (!writeOutput(*output, encodeSet(*output, imported.value.bytes))) return kBadInput;
    if (!arguments.has("quiet")) {
        const auto& missing = imported.value.fromBase;
        note(shownName(fontPath) + ": " +
             (missing.empty() ? std::string("alle 128 Codes aus der Schrift")
                              : std::to_string(missing.size()) + " Codes aus " + shownBase +
                                    " übernommen: " + codeList(missing)));
    }
    return kSuccess;
}

int exportCommand(const Arguments& arguments) {
    if (arguments.positional.size() != 1) return reportUsage("export", "ein SATZ erwartet");
    const auto output = arguments.value("output");
    if (!output) return reportUsage("export", "-o AUS fehlt");
    FontFormat format = formatByName(*output);
    // --format overrides the extension, and an unknown name is an error even if the extension
    // would have been clear. For "-" there is no extension, so the option is required.
    if (const auto named = arguments.value("format")) {
        format = formatNamed(*named);
        if (format == FontFormat::Unknown)
            return reportUsage("export", "--format nimmt png, psf oder bdf");
    }
    if (format == FontFormat::Unknown)
        return reportUsage("export",
                           "das Format von „" + shownName(*output, true) +
                               "“ ist unklar: Endung .png, .psf oder .bdf oder --format angeben");
    int scale = 1;
    if (const auto given = numberOption(arguments, "scale", 1, kMaxScale)) {
        if (*given < 0)
            return reportUsage("export", "--scale nimmt 1 bis " + std::to_string(kMaxScale));
        // Refused rather than ignored for PSF and BDF, even for the harmless value 1.
        if (format != FontFormat::Png) return reportUsage("export", "--scale gilt nur für PNG");
        scale = *given;
    }
    const std::string& input = arguments.positional[0];
    const auto set = readSet(input);
    if (!set) return kBadInput;
    const BitmapFont font = fontFromSet(*set);
    Bytes bytes;
    switch (format) {
        case FontFormat::Png: {
            auto sheet = writePngSheet(font, scale);
            if (!sheet.ok()) {
                reportFile(*output, describe(sheet.error), true);
                return kBadInput;
            }
            bytes = std::move(sheet.value);
            break;
        }
        case FontFormat::Psf: {
            bytes = writePsf2(font);
            const auto reference = templateBytes(kExtendedTemplate);
            // The message appears only when the bytes from 0700h differ from those of the extended
            // template, which import takes by default and so restores unaided. The comparison
            // needs `extra` to be at most 256 bytes long, the rest of the 2048-byte template.
            if (!font.extra.empty() &&
                !std::equal(font.extra.begin(), font.extra.end(), reference.begin() + 0x700))
                note(shownName(*output, true) +
                     ": PSF hat keinen Platz für die Bytes 0700h bis 07FFh; import holt sie mit "
                     "--base " +
                     shownName(input) + " zurück");
            break;
        }
        case FontFormat::Bdf: {
            const std::string text = writeBdf(font, stemOf(input));
            bytes.assign(text.begin(), text.end());
            break;
        }
        // Not reached, since an unknown format was refused above; it keeps the switch complete.
        case FontFormat::Unknown:
            break;
    }
    // Depends on the output name alone, so it applies to each format, including one chosen with
    // --format.
    if (endsWith(*output, ".gz")) bytes = gzip(bytes);
    return writeOutput(*output, bytes) ? kSuccess : kBadInput;
}

}  // namespace orb7::cli
