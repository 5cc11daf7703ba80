/*
 * Checks importFontFile, which turns a font file into the set being edited. A font of 8 rows gives
 * a 1K set and one of 14 rows a 2K set; other heights and unreadable files are refused. The
 * imported set is read-only and bears the font's path, so a later commit has to ask for another
 * name. The tests also cover the codes a font lacks, the question about a changed character and
 * the state of the set after a refusal.
 */
#include "extras/import_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/commit.h"
#include "extras/export_commands.h"
#include "extras/extras_fixture.h"
#include "formats/gzip.h"
#include "formats/psf.h"
#include "formats/set_font.h"
#include "screen/regions.h"

namespace orb7 {
namespace {

using test::readBytes;
using test::writeBytes;

class ImportTest : public test::EditorTest {
  protected:
    std::string bdfFile() {
        const auto path = dir.file("zwei Zeichen.bdf");
        test::writeText(path, test::twoGlyphBdf());
        return path;
    }
    // Queues the path as the answer to the open dialog before the call, since the command takes
    // its file name from there.
    bool importFrom(const std::string& path) {
        desktop.fileNames.push_back(path);
        return importFontFile(image, edit, desktop);
    }
    // Reads row by row through rowOffset, so it does not depend on how the rows lie in the buffer.
    std::vector<std::uint8_t> rowsOf(int code, int rows) const {
        std::vector<std::uint8_t> out;
        for (int r = 0; r < rows; ++r) out.push_back(image.buffer[rowOffset(code, r)]);
        return out;
    }
};

TEST_F(ImportTest, AFontBecomesATemplateLikeSetWithTheLackingCodesFromTheTemplate) {
    useFileSet(true, 0x41);  // an extended file set before: the import replaces all of it
    const auto path = bdfFile();
    ASSERT_TRUE(importFrom(path));

    ASSERT_EQ(desktop.openRequests.size(), 1u);
    EXPECT_EQ(desktop.openRequests[0], (FileRequest{"Schrift importieren", FileFilter::Fonts, ""}));
    // 128 codes of 8 rows each; the 2K set from before must not leave its size behind.
    EXPECT_EQ(image.size, 1024u);
    EXPECT_FALSE(image.extended);
    EXPECT_TRUE(image.readOnly);
    EXPECT_EQ(image.name, path);
    EXPECT_EQ(desktop.status[0], path);
    EXPECT_EQ(desktop.status[2], "normaler Zeichensatz 1K");
    EXPECT_EQ(rowsOf(0x41, 8), std::vector<std::uint8_t>(test::kBdfA, test::kBdfA + 8));
    EXPECT_EQ(rowsOf(0x42, 8), std::vector<std::uint8_t>(test::kBdfB, test::kBdfB + 8));
    const auto standard = test::templateFile(kStandardTemplate);
    // Samples from both gaps the font leaves: 30h below its two glyphs, 43h directly after them,
    // 61h, and 7Fh as the last code.
    for (const int code : {0x30, 0x43, 0x61, 0x7F})
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(image.buffer[rowOffset(code, r)], standard[rowOffset(code, r)]) << code;
    // The current character shows the font's glyph.
    EXPECT_EQ(edit.workingRows[0], test::kBdfA[0]);
    // All characters may have changed, so the whole window must be drawn again.
    EXPECT_EQ(desktop.invalidated.back(), kWholeWindow);

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Schrift importieren");
    // Of 128 codes the font has two. 00h to 40h are 65 codes and 43h to 7Fh are 61, together the
    // 126 named.
    EXPECT_EQ(desktop.messages[0].text,
              "Schrift übernommen als normaler Zeichensatz 1K.\n"
              "Der Schrift fehlen 126 Codes; sie stammen aus Vorlage_ZG1:\n00h...40h, 43h...7Fh");
}

TEST_F(ImportTest, TheImportedSetIsNeverWrittenBackToTheFont) {
    useTemplate(kStandardTemplate);
    const auto path = bdfFile();
    const auto font = readBytes(path);
    ASSERT_TRUE(importFrom(path));
    changePixel(0, 0x01);
    EXPECT_TRUE(edit.modified);  // asked about before it is lost, as on a template
    EXPECT_FALSE(desktop.enabled.at(Control::CommitButton));
    // The commit falls back on a file dialog, which is closed here without a name. Nothing may be
    // saved then, least of all into the font.
    desktop.fileNames.push_back(std::nullopt);
    EXPECT_EQ(commit(edit, image, desktop), CommitResult::NotSaved);
    EXPECT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(readBytes(path), font);
}

TEST_F(ImportTest, AConsoleFontOfFourteenRowsGzippedGivesAnExtendedSetWithEveryCode) {
    useTemplate(kStandardTemplate);
    auto bytes = test::templateFile(kExtendedTemplate);
    // A mark in the last of the 14 rows, which a 1K set does not have.
    bytes[rowOffset(0x41, 13)] = 0x7E;
    const auto path = dir.file("satz.psf.gz");
    // The set takes the whole way out through the formats, so the import has to unpack the gzip
    // layer before it can read the PSF2 font.
    writeBytes(path, gzip(writePsf2(fontFromSet(bytes))));
    ASSERT_TRUE(importFrom(path));
    // Only the first image.size bytes of the buffer are the set, so only these are compared.
    EXPECT_EQ(std::vector<std::uint8_t>(image.buffer.begin(), image.buffer.begin() + image.size),
              bytes);
    EXPECT_TRUE(image.extended);
    EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
    EXPECT_EQ(edit.workingRows[13], 0x7E);
    EXPECT_EQ(desktop.messages.back().text,
              "Schrift übernommen als erweiterter Zeichensatz 2K.\n"
              "Die Schrift hat ein Zeichen für jeden Code.");
}

TEST_F(ImportTest, OverAChangedCharacterItAsksFirst) {
    struct Case {
        Answer answer;
        bool imported;
        bool committed;  // the change went into the old set's file first
    };
    // Cancel stops the import and keeps the set, No imports and drops the change, Yes saves the
    // change first and then imports.
    for (const Case c : {Case{Answer::Cancel, false, false}, Case{Answer::No, true, false},
                         Case{Answer::Yes, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        desktop = {};
        useFileSet(false, 0x41);
        const auto before = readBytes(setPath());
        changePixel(0, 0x80);
        ASSERT_TRUE(edit.modified);
        desktop.answers.push_back(c.answer);
        // With Cancel no name is queued, because the file dialog must not open at all; the count
        // of open requests below confirms it.
        if (c.imported) desktop.fileNames.push_back(bdfFile());

        EXPECT_EQ(importFontFile(image, edit, desktop), c.imported);

        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages[0].caption, "Anfrage");
        EXPECT_EQ(desktop.messages[0].text, "Aktuelles Zeichen wurde geändert, erst speichern?");
        EXPECT_EQ(desktop.openRequests.size(), c.imported ? 1u : 0u);
        // The file set was writable, so read-only shows that the imported one has taken its place.
        EXPECT_EQ(image.readOnly, c.imported);
        auto expectedFile = before;
        // changePixel flipped bit 80h in row 0, so flipping it in the old bytes gives the file
        // that a commit must have left.
        if (c.committed) expectedFile[rowOffset(0x41, 0)] ^= 0x80;
        EXPECT_EQ(readBytes(setPath()), expectedFile);
        if (!c.imported) {
            EXPECT_EQ(image.name, setPath());
        }
    }
}

TEST_F(ImportTest, WhatCannotBeReadLeavesTheSetAsItWas) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;  // empty: no such file
        std::string message;              // after the file's path
    };
    // A font with all the codes of the standard set but cells of 16 rows. It can be read as PSF2,
    // so its height alone is the reason for refusing it.
    const auto tall = [] {
        BitmapFont font = fontFromSet(test::templateFile(kStandardTemplate));
        BitmapFont taller = font;
        taller.height = 16;
        taller.allocate(font.glyphCount);
        return writePsf2(taller);
    }();
    const std::vector<Case> cases = {
        {"fehlt.psf", {}, ""},
        {"kaputt.psf", {0x36, 0x04, 0x00}, "\nabgeschnitten"},
        {"text.bdf", {'h', 'a', 'l', 'l', 'o'}, "\nunbekanntes Schriftformat"},
        {"hoch.psf", tall,
         "\nDie Schrift ist 16 Zeilen hoch; übernommen werden Schriften von 8 oder 14 Zeilen."},
    };
    // Each round starts from a fresh file set and keeps a copy, since a refusal must change
    // neither bytes nor name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = {};
        useFileSet(false, 0x41);
        const CharSetImage before = image;
        const auto path = dir.file(c.name);
        // No bytes means that the file is not created, so opening it fails.
        if (!c.bytes.empty()) writeBytes(path, c.bytes);
        EXPECT_FALSE(importFrom(path));
        EXPECT_EQ(image.buffer, before.buffer);
        EXPECT_EQ(image.name, before.name);
        EXPECT_FALSE(image.readOnly);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].caption, "Fehler");
        // A file that cannot be opened gets a message without a path and sets the status; one that
        // opens but cannot be read gets its path and the reason.
        if (c.bytes.empty()) {
            EXPECT_EQ(desktop.messages[0].text, "Kann Datei nicht öffnen!");
            EXPECT_EQ(desktop.status[0], "Fehler");
        } else {
            // rfind from position 0 tests for a prefix, so the message may say more after the
            // expected part.
            EXPECT_EQ(desktop.messages[0].text.rfind(
                          "Schrift kann nicht gelesen werden:\n" + path + c.message, 0),
                      0u)
                << desktop.messages[0].text;
        }
    }
}

}  // namespace
}  // namespace orb7
