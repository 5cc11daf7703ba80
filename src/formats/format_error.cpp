/*
 * Turns a FormatError into the German message for the user. What a, b, line and detail mean
 * depends on the problem, so each case must read the fields that the reporting code filled in. The
 * switch has no default, so a compiler can warn when a Problem is added without its text.
 */
#include "formats/format_error.h"

#include "formats/hex_text.h"

namespace orb7 {
namespace {

// Returns a std::string, so that + after a literal joins text instead of moving a pointer.
std::string n(std::int64_t value) { return std::to_string(value); }

// Only errors made with a line number may use this prefix; the field's default would read "Zeile
// 0: ".
std::string atLine(const FormatError& e) { return "Zeile " + std::to_string(e.line) + ": "; }

}  // namespace

std::string describe(const FormatError& e) {
    switch (e.problem) {
        case Problem::None:
            return "kein Fehler";
        case Problem::NotASet:
            return "kein Zeichensatz: " + n(e.a) + " Bytes statt 1024 oder 2048";
        case Problem::NotExtended:
            return "normaler Zeichensatz 1K: nur ein erweiterter Zeichensatz 2K lässt sich "
                   "aufteilen";
        case Problem::NotAHalf:
            return "kein 1K-EPROM-Abbild: " + n(e.a) + " Bytes statt 1024";
        case Problem::RecordSyntax:
            return atLine(e) + "kein gültiger Datensatz";
        case Problem::RecordChecksum:
            return atLine(e) + "falsche Prüfsumme";
        // The type appears as in the file, with two digits and no suffix: type 6 reads "06".
        case Problem::RecordType:
            return atLine(e) + "unbekannter Satztyp " +
                   hexDigits(static_cast<std::uint64_t>(e.a), 2);
        case Problem::RecordCount:
            return atLine(e) + "der Zählsatz nennt " + n(e.a) + " Datensätze, es sind " + n(e.b);
        case Problem::AddressTooHigh:
            return atLine(e) + "Adresse jenseits von 4 GiB";
        case Problem::NoEndRecord:
            return "der Endesatz fehlt (Datei abgeschnitten?)";
        case Problem::AfterEnd:
            return atLine(e) + "Daten nach dem Endesatz";
        // Four digits are the minimum, not the limit: 400h reads "0400h" and 12345h reads
        // "12345h".
        case Problem::Overlap:
            return "Adresse " + hexNumber(static_cast<std::uint64_t>(e.a), 4) + " doppelt belegt";
        case Problem::Gap:
            return "Lücke bei Adresse " + hexNumber(static_cast<std::uint64_t>(e.a), 4);
        case Problem::NoData:
            return "keine Daten";
        // The message names the limit, not the size found, because gunzip gives up once the limit
        // is passed and never learns the full size.
        case Problem::InputTooLarge:
            return "größer als " + n(e.a) + " Bytes";
        case Problem::Truncated:
            return "abgeschnitten: " + n(e.a) + " Bytes nötig, " + n(e.b) + " vorhanden";
        case Problem::UnknownFont:
            return "unbekanntes Schriftformat (erwartet PSF 1 oder 2, BDF oder PNG, auch mit gzip)";
        case Problem::PsfHeader:
            return "ungültiger PSF-Kopf: " + e.detail;
        case Problem::UnicodeTable:
            return "ungültige Unicode-Tabelle bei Glyphe " + n(e.a);
        // The detail is the whole message after the line number, so it has to make sense by
        // itself.
        case Problem::BdfSyntax:
            return atLine(e) + e.detail;
        case Problem::BdfNoEndchar:
            return atLine(e) + "Zeichen ohne ENDCHAR";
        case Problem::BdfNoEndfont:
            return "ENDFONT fehlt (Datei abgeschnitten?)";
        case Problem::GlyphOutsideCell:
            return "Glyphe " + e.detail + " ragt aus dem FONTBOUNDINGBOX";
        case Problem::FontTooLarge:
            return "Schrift von " + n(e.a) + " × " + n(e.b) + " Pixeln ist zu groß";
        // The detail is libpng's text as it comes, set behind a German lead-in.
        case Problem::Png:
            return "kein lesbares PNG: " + e.detail;
        // For n = 2 the rule asks for 256 pixels of width and a height divisible by 16.
        case Problem::PngSize:
            return "PNG von " + n(e.a) + " × " + n(e.b) +
                   " Pixeln: ein Bogen ist 128·n Pixel breit und ein Vielfaches von 8·n hoch "
                   "(128 × 64 oder 128 × 112 bei n = 1)";
        case Problem::Gzip:
            return "gzip-Daten beschädigt: " + e.detail;
        // The 8 is also the limit that importRows tests, so both have to change together.
        case Problem::TooWide:
            return "Schrift " + n(e.a) + " Pixel breit, der ORB7 zeigt höchstens 8";
        // Comes up when no row count was given and the height is neither 8 nor 14.
        case Problem::NeedRows:
            return "Schrift " + n(e.a) + " Zeilen hoch: --rows 8 oder --rows 14 angeben";
        // The first number is offset plus rows, which is the last row wanted, counted from 1:
        // offset 3 with 14 rows reads "Zeile 17".
        case Problem::RowsBeyondFont:
            return "--offset und --rows reichen bis Zeile " + n(e.a) + ", die Schrift hat nur " +
                   n(e.b);
        case Problem::BaseMismatch:
            return "die Basis hat " + n(e.a) + " Bytes, passt also nicht zu " + n(e.b) + " Zeilen";
        case Problem::SheetNeedsFont:
            return "ein Bogen braucht 128 Glyphen von höchstens 8 Pixeln Breite, nicht " + n(e.a) +
                   " von " + n(e.b);
    }
    // Reached only by a value that is none of the enumerators; without it the function could end
    // without a result.
    return "unbekannter Fehler";
}

}  // namespace orb7
