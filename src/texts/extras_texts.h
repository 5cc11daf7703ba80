/*
 * Holds the German wording for the import, export, EPROM, checksum and test text functions as
 * compile-time constants, with one function that derives a title from a menu item. Several
 * constants are only pieces of a sentence: their leading or trailing spaces, tabs and punctuation
 * belong to the joined result and must survive an edit.
 */
#pragma once

#include <string_view>

// The texts of the "Extras" menu and what it opens (UTF-8).
namespace orb7::text {

// In a Windows menu the ampersand is not shown; it makes the x the access key.
inline constexpr std::string_view kExtrasMenu = "E&xtras";

// Menu items; a dialog or window an item opens has the item's text without the dots.
inline constexpr std::string_view kImportFontItem = "Schrift importieren...";
inline constexpr std::string_view kExportPictureItem = "Als Bild exportieren...";
inline constexpr std::string_view kExportPsfItem = "Als PSF-Schrift exportieren...";
inline constexpr std::string_view kSplitItem = "Für zwei 1K-EPROMs aufteilen...";
inline constexpr std::string_view kJoinItem = "Aus zwei 1K-Hälften laden...";
inline constexpr std::string_view kIntelHexItem = "Als Intel-HEX speichern...";
inline constexpr std::string_view kSRecordItem = "Als S-Record speichern...";
// Lengths count UTF-8 bytes, not characters: the ü takes two, so these 13 characters have size 14.
inline constexpr std::string_view kChecksumsItem = "Prüfsummen...";
inline constexpr std::string_view kSampleTextItem = "Probetext...";

// An item's text as the title of what it opens.
constexpr std::string_view titleOf(std::string_view item) {
    // Only three separate dots at the very end are cut, so "Probetext..." becomes "Probetext"; a
    // single ellipsis character would stay. The result points into `item` and is valid only as
    // long as its text.
    return item.ends_with("...") ? item.substr(0, item.size() - 3) : item;
}

// File dialog filters
inline constexpr std::string_view kFilterFonts = "Schriften (*.psf *.psf.gz *.bdf *.png)";
inline constexpr std::string_view kFilterPng = "PNG-Bilder (*.png)";
inline constexpr std::string_view kFilterPsf = "PSF-Schriften (*.psf)";
inline constexpr std::string_view kFilterIntelHex = "Intel-HEX (*.hex)";
inline constexpr std::string_view kFilterSRecord = "S-Record (*.s19)";

// Import
inline constexpr std::string_view kFontUnreadable = "Schrift kann nicht gelesen werden:";
inline constexpr std::string_view kImportedAs = "Schrift übernommen als ";
// The row count goes between prefix and suffix, as in "Die Schrift ist 16 Zeilen hoch; ...". The
// suffix brings its own space.
inline constexpr std::string_view kFontRowsPrefix = "Die Schrift ist ";
inline constexpr std::string_view kFontRowsSuffix =
    " Zeilen hoch; übernommen werden Schriften von 8 oder 14 Zeilen. Andere Höhen nimmt "
    "orb7rom import mit --rows und --offset.";
inline constexpr std::string_view kFontHasAll = "Die Schrift hat ein Zeichen für jeden Code.";
// One missing code needs a singular sentence with the code in the middle; the pair for several
// codes takes their number instead, as in "Der Schrift fehlen 3 Codes; sie stammen aus ". Each
// beginning fits only its own continuation.
inline constexpr std::string_view kFontLacksOne = "Der Schrift fehlt der Code ";
inline constexpr std::string_view kFontLacksOneFrom = "; er stammt aus ";
inline constexpr std::string_view kFontLacksMany = "Der Schrift fehlen ";
inline constexpr std::string_view kFontLacksManyFrom = " Codes; sie stammen aus ";

// Written files: the sentence, then the path on the next line.
inline constexpr std::string_view kSavedAsPng = "Zeichensatz wurde als PNG-Bild gespeichert:";
inline constexpr std::string_view kSavedAsPsf = "Zeichensatz wurde als PSF-Schrift gespeichert:";
inline constexpr std::string_view kSavedAsIntelHex = "Zeichensatz wurde als Intel-HEX gespeichert:";
inline constexpr std::string_view kSavedAsSRecord = "Zeichensatz wurde als S-Record gespeichert:";
inline constexpr std::string_view kSplitDone = "Zeichensatz wurde für zwei 1K-EPROMs aufgeteilt:";

// EPROM halves
inline constexpr std::string_view kLowHalf = "0000h...03FFh:\t";
// The second half starts right after the first: 03FFh + 1 = 0400h, and each spans 400h = 1024
// bytes. The tab separates the label from what follows it.
inline constexpr std::string_view kHighHalf = "0400h...07FFh:\t";
inline constexpr std::string_view kNotAHalf = "Keine 1K-Hälfte:";

// Checksums
inline constexpr std::string_view kChecksumSet = "Zeichensatz: ";
// The leading space sets the word off from the number before it.
inline constexpr std::string_view kChecksumBytes = " Bytes";
inline constexpr std::string_view kSum16 = "Bytesumme (16 Bit):\t";
inline constexpr std::string_view kSum32 = "Summe (32 Bit):\t";
// This label is much shorter than the two above and takes a second tab to bring its value towards
// theirs. A label of another length may need another number of tabs.
inline constexpr std::string_view kCrc32 = "CRC-32:\t\t";
// This note and the next describe different gaps, an edit not yet in the set and a set not yet in
// its file, so one does not replace the other.
inline constexpr std::string_view kUncommittedNote =
    "Das aktuelle Zeichen ist geändert und nicht übernommen; die Prüfsummen enthalten diese "
    "Änderung noch nicht.";
inline constexpr std::string_view kUnwrittenNote =
    "Der Zeichensatz konnte nicht in seine Datei geschrieben werden; die Prüfsummen gelten für "
    "den Stand im Programm, nicht für die Datei.";

// The test text window
inline constexpr std::string_view kSampleDefault =
    "Franz jagt im komplett verwahrlosten Taxi quer durch Bayern 0123456789";

}  // namespace orb7::text
