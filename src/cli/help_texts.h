/*
 * Holds the German help texts of the program and its subcommands as compile-time constants.
 * Nothing here is computed from the code, so option names, ranges, defaults and extensions have to
 * be changed by hand together with the commands. The literals of a text are joined by the compiler
 * without separators, so each line carries its own newline. The texts contain UTF-8 characters
 * such as umlauts and German quotation marks.
 */
#pragma once

#include <string_view>

namespace orb7::cli {

// The command list matches the eight functions declared in commands.h. The extensions named near
// the end repeat the rule in encodingOf, where any other name means binary; a new extension has to
// be added in both places.
inline constexpr std::string_view kMainHelp =
    "Aufruf: orb7rom BEFEHL [OPTION]... DATEI...\n"
    "Bereitet Zeichensätze des ORB7 für EPROMs auf und macht aus Bitmap-Schriften\n"
    "Zeichensätze.\n"
    "\n"
    "Befehle:\n"
    "  info DATEI...              Art, Größe, leere Codes und Prüfsummen zeigen\n"
    "  template NAME -o SATZ      eine eingebaute Vorlage schreiben\n"
    "  split SATZ [-o LO HI]      einen 2K-Satz in zwei 1K-EPROM-Abbilder teilen\n"
    "  join LO HI -o SATZ         zwei 1K-Abbilder zu einem 2K-Satz zusammensetzen\n"
    "  hex SATZ -o AUS            als Intel HEX oder Motorola S-Records schreiben\n"
    "  bin EIN -o SATZ            Intel HEX oder S-Records zurück in ein Binärabbild\n"
    "  import SCHRIFT -o SATZ     PSF-, BDF-Schrift oder PNG-Bogen in einen Satz\n"
    "  export SATZ -o AUS         als PNG-Bogen, PSF 2 oder BDF schreiben\n"
    "\n"
    "  -h, --help                 diese Hilfe; mit einem Befehl dessen Hilfe\n"
    "      --version              die Version zeigen\n"
    "\n"
    "„-“ steht für die Standardeingabe oder -ausgabe. Ein Satz, dessen Name auf .hex\n"
    "oder .ihx endet, wird als Intel HEX gelesen und geschrieben, auf .s19, .srec oder\n"
    ".mot als S-Records, jeder andere als Binärabbild von 1024 oder 2048 Bytes.\n"
    "\n"
    "Exit-Status: 0 Erfolg, 1 ungültige Eingabe oder Schreibfehler, 2 falscher Aufruf.\n"
    "Mehr in „man orb7rom“.\n";

// Exit status 1 is promised not only for unreadable files but also for readable ones that are no
// set, so scripts may use the command as a test.
inline constexpr std::string_view kInfoHelp =
    "Aufruf: orb7rom info [--json] DATEI...\n"
    "Zeigt für jede Datei eine Zeile: die Art (normaler Zeichensatz 1K, erweiterter\n"
    "Zeichensatz 2K oder kein Zeichensatz und warum), die Größe, die leeren Codes, die\n"
    "16-Bit-Bytesumme, wie EPROM-Programmiergeräte sie zeigen, die 32-Bit-Summe und die\n"
    "CRC-32, hexadezimal. Intel HEX und S-Records zählen mit ihren Daten.\n"
    "\n"
    "      --json     ein JSON-Feld mit einem Objekt je Datei\n"
    "\n"
    "Exit-Status 1, wenn eine Datei kein Zeichensatz ist oder nicht gelesen werden kann.\n";

// The two names must equal kStandardTemplate and kExtendedTemplate letter for letter, because
// templateBytes compares them exactly: "vorlage_zg1" is unknown.
inline constexpr std::string_view kTemplateHelp =
    "Aufruf: orb7rom template NAME -o SATZ\n"
    "Schreibt eine eingebaute Vorlage: Vorlage_ZG1 (normaler Zeichensatz 1K) oder\n"
    "Vorlage_ZG2 (erweiterter Zeichensatz 2K).\n"
    "\n"
    "  -o, --output SATZ   die Datei, die entsteht („-“: Standardausgabe)\n";

// Rows are counted from 1 here but from 0 in rowOffset: "Zeile 9" is row 8, whose first byte lies
// at 1024 = 0400h. What follows the rows is 0700h to 07FFh, the 256 bytes that hold no pixels.
inline constexpr std::string_view kSplitHelp =
    "Aufruf: orb7rom split SATZ [-o LO HI]\n"
    "Teilt einen erweiterten Zeichensatz 2K in die Abbilder zweier 1K-EPROMs: LO erhält\n"
    "0000h bis 03FFh (Zeilen 1 bis 8), HI 0400h bis 07FFh (Zeilen 9 bis 14 und was\n"
    "folgt). Ohne -o entstehen NAME-lo.bin und NAME-hi.bin neben SATZ.\n"
    "\n"
    "  -o, --output LO HI  die beiden Dateien, die entstehen\n";

// The order of LO and HI matters: rowOffset expects rows 0 to 7 in the first kilobyte, so swapped
// files would show the lower rows at the top of each character. Both halves have the same size, so
// the size cannot reveal a swap.
inline constexpr std::string_view kJoinHelp =
    "Aufruf: orb7rom join LO HI -o SATZ\n"
    "Setzt zwei 1K-EPROM-Abbilder (je 1024 Bytes) zu einem erweiterten Zeichensatz 2K\n"
    "zusammen, LO vorn.\n"
    "\n"
    "  -o, --output SATZ   die Datei, die entsteht („-“: Standardausgabe)\n";

// The extensions listed are those of encodingOf, and the default address 0 is the one encodeSet
// uses. --format is for names whose extension says something else or nothing, such as "-".
inline constexpr std::string_view kHexHelp =
    "Aufruf: orb7rom hex SATZ -o AUS [--address N] [--format ihex|srec]\n"
    "Schreibt den Satz als Intel HEX (16 Datenbytes je Satz; für .hex und .ihx) oder als\n"
    "Motorola S-Records (S19; für .s19, .srec und .mot).\n"
    "\n"
    "  -o, --output AUS     die Datei, die entsteht („-“: Standardausgabe)\n"
    "  -a, --address N      Anfangsadresse, dezimal, 0x… oder …h (Vorgabe 0)\n"
    "  -f, --format FORMAT  ihex oder srec, gleich welche Endung AUS hat\n";

// Unlike a set read through readSet, the format is described as following the content and not the
// name. This is possible because Intel HEX records start with a colon and S-records with the
// letter S, and it also works for standard input.
inline constexpr std::string_view kBinHelp =
    "Aufruf: orb7rom bin EIN -o SATZ [--format ihex|srec]\n"
    "Liest Intel HEX oder Motorola S-Records, prüft die Prüfsumme jedes Satzes und\n"
    "schreibt die Daten ab der niedrigsten Adresse als Binärabbild. Sie müssen lückenlos\n"
    "1024 oder 2048 Bytes ergeben.\n"
    "\n"
    "  -o, --output SATZ    die Datei, die entsteht („-“: Standardausgabe)\n"
    "  -f, --format FORMAT  ihex oder srec, sonst nach dem ersten Zeichen der Datei\n";

// The limits are those importCommand checks: --rows takes just 8 or 14, --offset 0 to 255. --quiet
// drops only the line about the codes; errors are still reported.
inline constexpr std::string_view kImportHelp =
    "Aufruf: orb7rom import SCHRIFT -o SATZ [--rows N] [--offset K] [--base BASIS]\n"
    "Macht aus einer Bitmap-Schrift einen Zeichensatz: PSF 1 und 2 (auch mit gzip,\n"
    "mit Unicode-Tabelle), BDF oder ein PNG-Bogen, wie export ihn schreibt. Schriften\n"
    "von 8 Zeilen ergeben einen normalen, von 14 Zeilen einen erweiterten Satz; höchstens\n"
    "8 Pixel breit. Die Codes 20h bis 7Eh kommen von ihrem Unicode-Zeichen; was die\n"
    "Schrift nicht hat, bleibt wie in der Basis, und eine Zeile nennt diese Codes.\n"
    "\n"
    "  -o, --output SATZ    die Datei, die entsteht („-“: Standardausgabe)\n"
    "  -r, --rows N         8 oder 14 Zeilen nehmen (nötig bei anderen Höhen)\n"
    "  -k, --offset K       ab Zeile K der Schrift (Vorgabe 0)\n"
    "  -b, --base BASIS     ein Satz, Vorlage_ZG1 oder Vorlage_ZG2 (Vorgabe: die\n"
    "                       Vorlage der Höhe)\n"
    "  -q, --quiet          die Zeile über die Codes aus der Basis weglassen\n";

// The sheet's 16 × 8 cells hold all 128 codes, so code 41h sits in column 1 of row 4, counted from
// 0. The upper limit of --scale is typed in here, while exportCommand takes it from kMaxScale, so
// the two must be kept equal. The sentence on PSF matches the message exportCommand gives when
// those bytes differ from the template's.
inline constexpr std::string_view kExportHelp =
    "Aufruf: orb7rom export SATZ -o AUS [--scale N] [--format png|psf|bdf]\n"
    "Schreibt den Satz nach der Endung von AUS als PNG-Bogen (.png: 16 × 8 Zeichen in\n"
    "Code-Folge, 1 Bit, helle Punkte weiß auf schwarz), PSF 2 (.psf, für setfont) oder\n"
    "BDF (.bdf); mit .gz dahinter gzip-komprimiert. Was export schreibt, ergibt mit\n"
    "import wieder denselben Satz; nur PSF hat keinen Platz für die Bytes 0700h bis\n"
    "07FFh eines 2K-Satzes, die dann aus der Basis kommen.\n"
    "\n"
    "  -o, --output AUS     die Datei, die entsteht („-“: Standardausgabe)\n"
    "  -s, --scale N        Pixel je Punkt im PNG-Bogen, 1 bis 16 (Vorgabe 1)\n"
    "  -f, --format FORMAT  png, psf oder bdf, gleich welche Endung AUS hat\n";

}  // namespace orb7::cli
