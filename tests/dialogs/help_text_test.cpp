/*
 * Pins the German help text and its title to the exact bytes the user should see. The expected
 * lines are spelled out here a second time, so a changed umlaut, space or line break in the
 * dialog's text makes a test fail until both copies agree. One test walks the whole text by index;
 * the other ties the constant for the selected line to the content found at that index.
 */
#include "dialogs/help_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace orb7 {
namespace {

// The texts as the user reads them; they must not drift.
// clang-format off
constexpr std::array<std::string_view, 32> kExpected = {
    "Mit diesem Werkzeug kannst du den Zeichengenerator für den ORB7 anschauen, modifizieren oder neu erstellen.",
    "Der 'normale' Zeichensatz ist bereits als Vorlage 'eingebaut'. Sowohl dieses als auch eigene Bitmuster lassen sich",
    "als Datei zum Brennen eines EPROMS abspeichern (Binärformat). ",
    " ",
    "Hinweise zur Bedienung:",
    " ",
    "1.) Über das Menü 'Zeichensatz' diesen laden (Vorlage oder USER) = > alle verfügbaren Zeichen werden angezeigt.",
    "     In der Statuszeile erscheinen Name der gerade geladenen Bitmusterdatei, Größe und Art.",
    "2.) Ein Klick auf ein Zeichen in der Übersicht markiert dieses Zeichen (mit einem Rahmen) und aktiviert dazu die Lupe.",
    "3.) In der Lupe: Ein Links-Klick auf ein Teilfeld setzt dieses, ein Rechts-Klick setzt Teilfeld auf Hintergrundfarbe.",
    "  -  In einer der Übersichtsgröße entsprechenden Minivorschau können die Änderungen verfolgt werden.",
    "  -  Mit 'Änderungen übernehmen' werden die am Zeichen vorgenommenen Änderungen in die Zeichensatz-Datei geschrieben.",
    "     (Bei den Vorlagen ist der Knopf nicht aktiv, sie sind unveränderlich)",
    "  -  Wurde ein Zeichen geändert und (noch) nicht gespeichert, so erfolgt in folgenden Situationen eine Rückfrage,",
    "     ob gespeichert werden soll:",
    "     * es wird in der Übersicht auf ein anderes Zeichen gewechselt,",
    "     * ein neuer Zeichensatz soll geladen werden,",
    "     * das Programm soll geschlossen werden.",
    "  -  Mit 'rückgängig' macht man alle Änderungen am aktuellen Zeichen rückgängig, sofern noch nicht gespeichert.",
    "  -  Mit den Pfeilknöpfen kann das Bitmuster in allen 4 Richtungen verschoben werden",
    "  -  Mit Knopf 'I' wird das Zeichen invertiert, 'A' setzt alle Teilfelder",
    "4.) Die 'eingebauten' Zeichensätze lassen sich selbst nicht ändern, können aber als Ausgangsmuster für eigene dienen.",
    "     Dazu ist nach Laden des Musters erst ein 'Speichern unter...' auszuführen. Die so erzeugte *BIN-Datei kann dann",
    "     bei Bedarf zeichenweise geändert werden.",
    "5.) Für den Grafik-Modus (2k-EPROM) steht eine 'leere' Vorlage zur Verfügung (nur beim Zeichen '0F' als Beispiel alle Pixel gesetzt).",
    "     Der Inhalt der Pixelzeilen 9-14 wird in der Datei ab Offset 0400h abgelegt (bei originaler Verwendung von 2xU555 Datei aufteilen).",
    "6.) Das Aussehen kann über das Menü 'Bildschirm' beeinflusst werden. Um es dauerhaft einzustellen kannst du",
    "     beim Programmstart die Schalter /G ('grün'), /I ('invers') und /E ('mit erweiterter ZS-Vorlage starten') verwenden.",
    "     Beispieleintrag unter 'Ziel' im ICON: 'D:\\ORB7_ZG.exe /G' ergibt Start mit Grünschrift.",
    " ",
    "orb7zg – Freie Software unter der MIT-Lizenz, © die ORB7-Tools-Autoren.",
    "Für eventuelle Schäden im Zusammenhang mit der Anwendung des Programmes wird nicht gehaftet!",
};
// clang-format on

TEST(HelpText, LinesInOrderByteForByte) {
    // Bound by reference, so the loop and the size check below look at the same object.
    const auto& lines = help::lines();
    // Must be an ASSERT: with fewer lines than expected, the loop below would index past the end
    // of the returned lines. The expected array has a fixed size of 32, so a 33rd literal does not
    // compile, while a removed one leaves an empty view at the end that fails its comparison.
    ASSERT_EQ(lines.size(), kExpected.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i)
        EXPECT_EQ(lines[i], kExpected[i]) << "line " << i + 1;
}

TEST(HelpText, TitleAndTheSelectedNotice) {
    EXPECT_EQ(help::kTitle, "Infos zum ORB7-Zeichengenerator-Entwurf");
    // Zero-based: index 30 is the 31st line, the one with the licence, followed by the disclaimer
    // at index 31. Adding or removing a line above it moves the notice and requires a new
    // constant.
    EXPECT_EQ(help::kSelectedLine, 30u);
    // Guards the constant against the text: if the lines shift but the number stays, the search
    // for the licence name fails here.
    EXPECT_NE(help::lines()[help::kSelectedLine].find("MIT-Lizenz"), std::string_view::npos);
}

}  // namespace
}  // namespace orb7
