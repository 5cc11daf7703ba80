// Whole jobs as a user does them with orb7rom.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "formats/checksums.h"
#include "formats/hex_text.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

using test::ToolTest;

// The console fonts installed with the system; the tests below that read them need these files to
// be there.
const std::string kFonts = "/usr/share/consolefonts/";

TEST_F(ToolTest, FromAConsoleFontToTwoEpromsInThreeCommands) {
    const auto import = tool({"import", kFonts + "Lat15-VGA14.psf.gz", "-o", "vga14.bin"});
    ASSERT_EQ(import.status, 0) << import.err;
    // The 33 codes are the 32 from 00h to 1Fh and 7Fh. A font of 14 rows takes them from
    // Vorlage_ZG2, since no --base is given.
    EXPECT_EQ(import.err,
              kFonts + "Lat15-VGA14.psf.gz: 33 Codes aus Vorlage_ZG2 übernommen: 00h-1Fh 7Fh\n");
    const auto split = tool({"split", "vga14.bin", "-o", "vga14-lo.hex", "vga14-hi.hex"});
    ASSERT_EQ(split.status, 0) << split.err;
    const auto info = tool({"info", "vga14-lo.hex", "vga14-hi.hex"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out.rfind("vga14-lo.hex: normaler Zeichensatz 1K, 1024 Bytes, leer: ", 0), 0u)
        << info.out;
    EXPECT_NE(info.out.find("\nvga14-hi.hex: normaler Zeichensatz 1K, 1024 Bytes, "),
              std::string::npos);

    // Each HEX file holds its kilobyte of the set.
    const auto set = test::readBytes(path("vga14.bin"));
    // Checked with ASSERT because the iterators below reach up to byte 2048.
    ASSERT_EQ(set.size(), 2048u);
    for (const char* half : {"lo", "hi"}) {
        const auto bin = tool({"bin", std::string("vga14-") + half + ".hex", "-o", "half.bin"});
        ASSERT_EQ(bin.status, 0) << bin.err;
        // lo is bytes 0 to 1023 and hi bytes 1024 to 2047.
        const auto offset = std::string(half) == "lo" ? 0 : 1024;
        EXPECT_EQ(test::readBytes(path("half.bin")),
                  std::vector<std::uint8_t>(set.begin() + offset, set.begin() + offset + 1024));
    }
}

TEST_F(ToolTest, SplitBesideTheInputAndJoinBack) {
    std::filesystem::create_directory(dir.path() / "sets");
    const auto set = test::patternSet(2048, 2);
    test::writeBytes(path("sets/my.set.bin"), set);
    // Without -o the halves go beside the input, not into the current folder. The suffix goes
    // before the last ending only: my.set.bin gives my.set-lo.bin.
    const auto split = tool({"split", "sets/my.set.bin"});
    ASSERT_EQ(split.status, 0) << split.err;
    EXPECT_TRUE(exists("sets/my.set-lo.bin"));
    EXPECT_TRUE(exists("sets/my.set-hi.bin"));
    // The ending .s19 makes join write S-records, so bin has to turn them back before the bytes
    // can be compared.
    const auto join =
        tool({"join", "sets/my.set-lo.bin", "sets/my.set-hi.bin", "-o", "joined.s19"});
    ASSERT_EQ(join.status, 0) << join.err;
    ASSERT_EQ(tool({"bin", "joined.s19", "-o", "joined.bin"}).status, 0);
    EXPECT_EQ(test::readBytes(path("joined.bin")), set);
    // Halves read back from a machine may come as HEX.
    ASSERT_EQ(tool({"hex", "sets/my.set-hi.bin", "-o", "hi.hex"}).status, 0);
    // One half is raw, the other HEX that starts at address 0 though it is the upper half: the
    // order of the arguments decides its place.
    ASSERT_EQ(tool({"join", "sets/my.set-lo.bin", "hi.hex", "-o", "again.bin"}).status, 0);
    EXPECT_EQ(test::readBytes(path("again.bin")), set);
}

// none.bin does not exist and makes the status 1, but the files before it are still reported.
// short.bin, one byte under 1024, is described on standard output with its sums and brings no line
// on standard error.
TEST_F(ToolTest, InfoGoesOnAfterAFileThatIsNoSet) {
    test::writeBytes(path("zg2.bin"), test::templateSet(kExtendedTemplate));
    test::writeBytes(path("short.bin"), test::patternSet(1023));
    const auto run = tool({"info", "short.bin", "zg2.bin", "none.bin"});
    EXPECT_EQ(run.status, 1);
    const auto sums = checksums(test::patternSet(1023));
    // Takes the first line with its line break. Without one, npos + 1 is 0 and the empty string
    // fails the comparison.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "short.bin: kein Zeichensatz (1023 Bytes statt 1024 oder 2048), Summe16 " +
                  hexNumber(sums.sum16, 4) + ", Summe32 " + hexNumber(sums.sum32, 8) + ", CRC-32 " +
                  hexNumber(sums.crc32, 8) + "\n");
    EXPECT_NE(run.out.find("zg2.bin: erweiterter Zeichensatz 2K, 2048 Bytes, leer: 00h-04h 20h-24h "
                           "2Dh-2Fh 40h 5Fh-60h 7Fh, Summe16 "),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "orb7rom: none.bin: Datei existiert nicht\n");

    const auto json = tool({"info", "--json", "zg2.bin", "none.bin"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out.substr(0, 2), "[\n");
    // The same 17 codes as in the text output, one by one in decimal: 20h-24h is 32 to 36, 5Fh-60h
    // is 95 and 96.
    EXPECT_NE(json.out.find(
                  "{\"file\": \"zg2.bin\", \"kind\": \"extended\", \"size\": 2048, "
                  "\"empty\": [0, 1, 2, 3, 4, 32, 33, 34, 35, 36, 45, 46, 47, 64, 95, 96, 127], "
                  "\"sum16\": \""),
              std::string::npos)
        << json.out;
    // A missing file becomes an object in the array, so the JSON stays complete for a program that
    // reads it.
    EXPECT_NE(json.out.find("{\"file\": \"none.bin\", \"error\": \"Datei existiert nicht\"}\n]\n"),
              std::string::npos)
        << json.out;
}

TEST_F(ToolTest, ImportNamesTheCodesTakenFromTheBase) {
    test::writeBytes(path("mine.bin"), test::patternSet(1024, 8));
    const auto fromFile =
        tool({"import", kFonts + "Lat15-VGA8.psf.gz", "--base", "mine.bin", "-o", "a.bin"});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.err,
              kFonts + "Lat15-VGA8.psf.gz: 33 Codes aus mine.bin übernommen: 00h-1Fh 7Fh\n");
    const auto quiet = tool({"import", "-q", kFonts + "Lat15-VGA8.psf.gz", "-o", "b.bin"});
    ASSERT_EQ(quiet.status, 0);
    EXPECT_TRUE(quiet.err.empty());
    const auto a = test::readBytes(path("a.bin")), b = test::readBytes(path("b.bin"));
    const auto mine = test::readBytes(path("mine.bin"));
    const auto zg1 = test::templateSet(kStandardTemplate);
    // 05h is among the codes taken from the base, so each result has the row of its own base,
    // mine.bin or the default Vorlage_ZG1. 41h comes from the font and is the same in both.
    EXPECT_EQ(a[rowOffset(0x05, 3)], mine[rowOffset(0x05, 3)]);
    EXPECT_EQ(b[rowOffset(0x05, 3)], zg1[rowOffset(0x05, 3)]);
    EXPECT_EQ(a[rowOffset(0x41, 3)], b[rowOffset(0x41, 3)]);

    // A 14-row font on a normal base does not fit.
    const auto mismatch =
        tool({"import", kFonts + "Lat15-VGA14.psf.gz", "--base", "mine.bin", "-o", "c.bin"});
    // 8 rows go with 1024 bytes and 14 with 2048. The call itself is well formed, so the status is
    // 1 and not 2.
    EXPECT_EQ(mismatch.status, 1);
    EXPECT_EQ(mismatch.err,
              "orb7rom: mine.bin: die Basis hat 1024 Bytes, passt also nicht zu 14 Zeilen\n");
    EXPECT_FALSE(exists("c.bin"));
}

TEST_F(ToolTest, FontsOfOtherSizes) {
    // Terminus 6 × 12: 12 rows need --rows.
    const std::string terminus = kFonts + "Lat15-Terminus12x6.psf.gz";
    const auto refused = tool({"import", terminus, "-o", "t.bin"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "orb7rom: " + terminus +
                               ": Schrift 12 Zeilen hoch: --rows 8 oder --rows 14 angeben\n");
    // Rows 2 to 9 of the 12 are taken, which fits; 14 rows would reach beyond the last.
    const auto taken = tool({"import", terminus, "--rows", "8", "--offset", "2", "-o", "t.bin"});
    EXPECT_EQ(taken.status, 0) << taken.err;
    EXPECT_EQ(test::readBytes(path("t.bin")).size(), 1024u);
    const auto beyond = tool({"import", terminus, "--rows", "14", "-o", "t14.bin"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("reichen bis Zeile 14, die Schrift hat nur 12"), std::string::npos);

    const std::string wide = kFonts + "Lat15-Terminus32x16.psf.gz";
    // --rows is given so that the width is what stops the import.
    const auto tooWide = tool({"import", wide, "--rows", "14", "-o", "w.bin"});
    EXPECT_EQ(tooWide.status, 1);
    EXPECT_EQ(tooWide.err,
              "orb7rom: " + wide + ": Schrift 16 Pixel breit, der ORB7 zeigt höchstens 8\n");
    EXPECT_FALSE(exists("w.bin"));
}

TEST_F(ToolTest, ExportThenImportGivesTheSameSet) {
    const auto set = test::patternSet(2048, 12);
    test::writeBytes(path("set.bin"), set);
    for (const char* file : {"sheet.png", "font.bdf", "font.bdf.gz", "font.psf", "font.psf.gz"}) {
        const auto out = tool({"export", "set.bin", "-o", file, "--format",
                               std::string(file).find("png") != std::string::npos   ? "png"
                               : std::string(file).find("bdf") != std::string::npos ? "bdf"
                                                                                    : "psf"});
        ASSERT_EQ(out.status, 0) << file << ": " << out.err;
        const bool psf = std::string(file).find("psf") != std::string::npos;
        // PSF holds no bytes beyond the rows, and says so.
        EXPECT_EQ(out.err.empty(), !psf) << file << ": " << out.err;
        std::vector<std::string> args = {"import", file, "-o", "back.bin"};
        // A 2K set has 2048 / 128 = 16 bytes for each code but the font 14 rows, so 2 bytes per
        // code are missing from a PSF. They must come from set.bin, or the template's would stand
        // in their place.
        if (psf) args.insert(args.end(), {"--base", "set.bin"});
        const auto in = tool(args);
        ASSERT_EQ(in.status, 0) << file << ": " << in.err;
        EXPECT_EQ(in.err, std::string(file) + ": alle 128 Codes aus der Schrift\n");
        EXPECT_EQ(test::readBytes(path("back.bin")), set) << file;
    }
    // The template's own bytes after the rows need no note.
    ASSERT_EQ(tool({"template", "Vorlage_ZG2", "-o", "zg2.bin"}).status, 0);
    const auto plain = tool({"export", "zg2.bin", "-o", "zg2.psf"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.err.empty()) << plain.err;
    ASSERT_EQ(tool({"import", "zg2.psf", "-o", "zg2-back.bin", "-q"}).status, 0);
    EXPECT_EQ(test::readBytes(path("zg2-back.bin")), test::templateSet(kExtendedTemplate));
}

TEST_F(ToolTest, PngSheetSizeFollowsTheScale) {
    ASSERT_EQ(tool({"template", "Vorlage_ZG2", "-o", "zg2.bin"}).status, 0);
    ASSERT_EQ(tool({"export", "zg2.bin", "-o", "big.png", "--scale", "4"}).status, 0);
    const auto png = test::readBytes(path("big.png"));
    ASSERT_GT(png.size(), 24u);
    // A PNG begins with a signature of 8 bytes, then the length and type of the first chunk, 4
    // each. Width and height therefore lie at bytes 16 and 20, most significant byte first.
    const auto be32 = [&](std::size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    // Divided by the scale of 4 the sheet is 128 × 112 pixels, room for 16 × 8 glyphs of 8 × 14,
    // which is all 128 codes.
    EXPECT_EQ(be32(16), 512);
    EXPECT_EQ(be32(20), 448);
    // import gets no --scale and has to find the factor from the picture.
    ASSERT_EQ(tool({"import", "big.png", "-o", "back.bin", "-q"}).status, 0);
    EXPECT_EQ(test::readBytes(path("back.bin")), test::templateSet(kExtendedTemplate));
}

}  // namespace
}  // namespace orb7
