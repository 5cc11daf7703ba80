// Input that cannot be used: status 1, a message naming the file, and no output written.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "formats/font_fixtures.h"
#include "formats/png_fixtures.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

using test::ToolTest;

// One command line with its only prepared input. named can differ from file, as for a missing
// input, where an unrelated file is written. reason needs to hold only the start of the expected
// text.
struct BadInput {
    const char* what;
    const char* file;  // the input the case writes
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> args;
    const char* named;  // the file the message must name
    const char* reason;
};

std::vector<BadInput> badInputs() {
    // The message asks for 3588 bytes, which is the 4-byte header plus 256 glyphs of 14 rows.
    // Cutting at 1000 leaves the header whole, so the size check is what refuses the file.
    auto truncatedPsf = test::psf1Font(14, 0x02, {});
    truncatedPsf.resize(1000);
    const std::string noEndchar =
        "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nCHARS 2\n"
        "STARTCHAR A\nENCODING 65\nBBX 8 8 0 0\nBITMAP\n18\n24\n42\n7E\n42\n42\n42\n00\n"
        "STARTCHAR B\nENCODING 66\nBBX 8 8 0 0\nBITMAP\n7C\n42\n42\n7C\n42\n42\n7C\n00\nENDCHAR\n"
        "ENDFONT\n";
    auto hex = test::textBytes(":10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n");
    // Index 42 is the last digit of the first record: 1 for the colon, 8 for length, address and
    // type, 32 for the data, then two checksum digits. The bytes add up to 0x88, so 0x78 is
    // correct and 0x79 is not.
    hex[42] = '9';  // the checksum 78 becomes 79
    return {
        {"truncated PSF",
         "cut.psf",
         truncatedPsf,
         {"import", "cut.psf", "-o", "out.bin"},
         "cut.psf",
         "abgeschnitten: 3588 Bytes nötig, 1000 vorhanden"},
        {"PSF of 9-pixel glyphs",
         "wide.psf",
         test::psf2Font(9, 14, 256, {}),
         {"import", "wide.psf", "-o", "out.bin"},
         "wide.psf",
         "Schrift 9 Pixel breit"},
        {"BDF without ENDCHAR",
         "font.bdf",
         test::textBytes(noEndchar),
         {"import", "font.bdf", "-o", "out.bin"},
         "font.bdf",
         "Zeile 4: Zeichen ohne ENDCHAR"},
        {"PNG of the wrong size",
         "sheet.png",
         test::blackPng(128, 100),
         {"import", "sheet.png", "-o", "out.bin"},
         "sheet.png",
         "PNG von 128 × 100 Pixeln"},
        {"1023-byte set to HEX",
         "short.bin",
         test::patternSet(1023),
         {"hex", "short.bin", "-o", "out.hex"},
         "short.bin",
         "kein Zeichensatz: 1023 Bytes statt 1024 oder 2048"},
        {"1023-byte set to PNG",
         "short.bin",
         test::patternSet(1023),
         {"export", "short.bin", "-o", "out.png"},
         "short.bin",
         "kein Zeichensatz: 1023 Bytes"},
        {"1023-byte set split",
         "short.bin",
         test::patternSet(1023),
         {"split", "short.bin", "-o", "out.bin", "other.bin"},
         "short.bin",
         "kein Zeichensatz"},
        {"1023-byte base",
         "short.bin",
         test::patternSet(1023),
         {"import", "/usr/share/consolefonts/Lat15-VGA8.psf.gz", "--base", "short.bin", "-o",
          "out.bin"},
         "short.bin",
         "kein Zeichensatz"},
        {"HEX line with a wrong checksum",
         "bad.hex",
         hex,
         {"bin", "bad.hex", "-o", "out.bin"},
         "bad.hex",
         "Zeile 1: falsche Prüfsumme"},
        {"HEX set with a wrong checksum",
         "bad.hex",
         hex,
         {"export", "bad.hex", "-o", "out.bdf"},
         "bad.hex",
         "Zeile 1: falsche Prüfsumme"},
        {"normal set split",
         "zg1.bin",
         test::templateSet(kStandardTemplate),
         {"split", "zg1.bin", "-o", "out.bin", "other.bin"},
         "zg1.bin",
         "normaler Zeichensatz 1K: nur ein erweiterter Zeichensatz 2K lässt sich aufteilen"},
        {"half of the wrong size",
         "short.bin",
         test::patternSet(1023),
         {"join", "short.bin", "short.bin", "-o", "out.bin"},
         "short.bin",
         "kein 1K-EPROM-Abbild"},
        {"missing input",
         "other.txt",
         {},
         {"import", "none.psf", "-o", "out.bin"},
         "none.psf",
         "Datei existiert nicht"},
        {"folder as input", "other.txt", {}, {"hex", ".", "-o", "out.hex"}, ".", "ist ein Ordner"},
        {"no font",
         "text.txt",
         test::textBytes("hello"),
         {"import", "text.txt", "-o", "out.bin"},
         "text.txt",
         "unbekanntes Schriftformat"},
    };
}

TEST_F(ToolTest, BadInputWritesNoFile) {
    for (const auto& c : badInputs()) {
        // All cases share one folder, so an out.bin from an earlier case must not be there to pass
        // as part of the starting state.
        std::filesystem::remove(path("out.bin"));
        test::writeBytes(path(c.file), c.bytes);
        // Taken after the input is written, so that only files made by the tool can change it.
        const auto before = listing();
        const auto run = tool(c.args);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
        // The search covers program name, file and reason in one string, so a right reason given
        // for the wrong file fails. That matters with --base, where two inputs are read and the
        // base is the bad one.
        EXPECT_NE(run.err.find(std::string("orb7rom: ") + c.named + ": " + c.reason),
                  std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(listing(), before) << c.what;  // no output, no temporary file
    }
}

TEST_F(ToolTest, BadInputLeavesAnExistingOutputAsItWas) {
    const std::vector<std::uint8_t> previous = test::textBytes("the set burned last week\n");
    for (const auto& c : badInputs()) {
        test::writeBytes(path(c.file), c.bytes);
        // All five names are filled in every case, whichever the command uses, so a stray write to
        // another output is caught too. None of them is the input of a case, so no input gets
        // overwritten.
        for (const char* output : {"out.bin", "out.hex", "out.png", "out.bdf", "other.bin"})
            test::writeBytes(path(output), previous);
        const auto run = tool(c.args);
        EXPECT_EQ(run.status, 1) << c.what;
        for (const char* output : {"out.bin", "out.hex", "out.png", "out.bdf", "other.bin"})
            EXPECT_EQ(test::readBytes(path(output)), previous) << c.what << " " << output;
    }
}

TEST_F(ToolTest, AnOutputInAFolderThatDoesNotExist) {
    // The split case needs an extended set, since a normal one would be refused before any output
    // is tried.
    test::writeBytes(path("set2.bin"), test::templateSet(kExtendedTemplate));
    struct Case {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"template", "Vorlage_ZG1", "-o", "missing/out.bin"}, "missing/out.bin"},
        {{"hex", "set2.bin", "-o", "missing/out.s19"}, "missing/out.s19"},
        {{"import", "/usr/share/consolefonts/Lat15-VGA14.psf.gz", "-o", "missing/out.bin"},
         "missing/out.bin"},
        {{"export", "set2.bin", "-o", "missing/out.png"}, "missing/out.png"},
        // The first half written, the second cannot be: the first is taken back.
        {{"split", "set2.bin", "-o", "lo.bin", "missing/hi.bin"}, "missing/hi.bin"},
    };
    // The same state must hold after each command. This rules out that the tool creates the folder
    // or leaves lo.bin behind when the second half fails.
    const auto before = listing();
    for (const auto& c : cases) {
        const auto run = tool(c.args);
        EXPECT_EQ(run.status, 1) << c.named;
        EXPECT_NE(
            run.err.find(std::string("orb7rom: ") + c.named + ": Ordner missing existiert nicht"),
            std::string::npos)
            << run.err;
        EXPECT_EQ(listing(), before) << c.named;
    }
    // An existing first half gets its old bytes back.
    const auto previous = test::textBytes("old low half");
    test::writeBytes(path("lo.bin"), previous);
    // lo.bin exists this time, so undoing the split means restoring its bytes; deleting it, as in
    // the case above, would lose the user's file.
    EXPECT_EQ(tool({"split", "set2.bin", "-o", "lo.bin", "missing/hi.bin"}).status, 1);
    EXPECT_EQ(test::readBytes(path("lo.bin")), previous);
}

}  // namespace
}  // namespace orb7
