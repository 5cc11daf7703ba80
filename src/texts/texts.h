/*
 * Keeps the wording of captions, questions, file dialogs, status bar and editor as compile-time
 * constants, with two lookups: a message by its number, which showErrorBox uses, and a description
 * by the kind of set. The views refer to string literals, so they can be passed on and kept for
 * the whole run.
 */
#pragma once

#include <string_view>

// Every text the program shows, exactly as the user sees it (UTF-8).
namespace orb7::text {

inline constexpr std::string_view kWindowTitle = "ORB7-Zeichengenerator-Entwurf";

// Captions
inline constexpr std::string_view kError = "Fehler";
inline constexpr std::string_view kQuestion = "Anfrage";
inline constexpr std::string_view kQuitQuestion = "Beenden?";
inline constexpr std::string_view kEditor = "Editor";

// The string table
inline constexpr int kCannotOpenId = 16010;
// The numbers serve as keys for stringTable and are separate from the texts, so wording can change
// without touching a caller.
inline constexpr int kControlCodeId = 16020;
inline constexpr int kNotACharSetId = 16040;
inline constexpr std::string_view kCannotOpen = "Kann Datei nicht öffnen!";
// The codes are written out by hand and follow from no constant; if the set of locked codes
// changes, this list has to change with it.
inline constexpr std::string_view kControlCode =
    "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)";
inline constexpr std::string_view kNotACharSet = "Vermutlich keine Zeichensatz-Datei.";

// Files
inline constexpr std::string_view kFileExists = "Datei existiert bereits, überschreiben?";
inline constexpr std::string_view kChooseOtherName = "Bitte anderen Dateinamen wählen.";
inline constexpr std::string_view kWriteCancelled = "Schreiben wurde abgebrochen.";
inline constexpr std::string_view kWriteFailed = "Schreiben nicht erfolgreich";
inline constexpr std::string_view kSaveSetTitle = "Zeichensatz speichern unter";
inline constexpr std::string_view kOpenSetTitle = "Zeichensatz-Datei auswählen";
// The proposed names end in .bin, the pattern that kFilterBinary shows.
inline constexpr std::string_view kSaveAsProposal = "User_ZG.bin";
inline constexpr std::string_view kCommitProposal = "BM.bin";
inline constexpr std::string_view kFilterBinary = "Binärdateien (*.bin)";
inline constexpr std::string_view kFilterAll = "Alle Dateien (*.*)";
inline constexpr std::string_view kFilterPicture = "Bitmapdateien (*.bmp)";

// Status bar
inline constexpr std::string_view kStatusError = "Fehler";
inline constexpr std::string_view kKindNormal = "normaler Zeichensatz 1K";
inline constexpr std::string_view kKindExtended = "erweiterter Zeichensatz 2K";

// Editor
inline constexpr std::string_view kSaveFirst = "Aktuelles Zeichen wurde geändert, erst speichern?";
// kSaveFirst asks about the single character being edited, this text about the whole set that is
// changed but not saved.
inline constexpr std::string_view kSaveUnwritten =
    "Zeichensatz wurde geändert und nicht gespeichert, erst speichern?";
inline constexpr std::string_view kTemplateReadOnly =
    "In die Vorlage kann nicht geschrieben werden, bitte unter neuem Dateinamen speichern.";
// Carriage returns alone separate the five lines. Tabs set off the second column: one after the
// longer mouse entries, two after the short key names.
inline constexpr std::string_view kEditingHelp =
    "Mausklick links\t= Feld setzen\rMausklick rechts\t= Feld rücksetzen\r<, >, ^, v\t\t= "
    "schieben\rI\t\t= Invertieren\rA\t\t= alles setzen";

// Photo
inline constexpr std::string_view kPhotoTitle = "Foto des Zeichensatzes speichern unter";
inline constexpr std::string_view kPhotoSaved = "Zeichensatz wurde als BMP gespeichert:";

// A text of the string table by number; empty for an unknown number.
constexpr std::string_view stringTable(int id) {
    // A new number needs a case here as well as its constant; without one showErrorBox would show
    // a caption and no message.
    switch (id) {
        case kCannotOpenId:
            return kCannotOpen;
        case kControlCodeId:
            return kControlCode;
        case kNotACharSetId:
            return kNotACharSet;
        default:
            return {};
    }
}

// Status field 2 for the kind of set.
constexpr std::string_view kindText(bool extended) {
    // The 1K or 2K in the text follows from the flag alone, not from a measured size.
    return extended ? kKindExtended : kKindNormal;
}

}  // namespace orb7::text
