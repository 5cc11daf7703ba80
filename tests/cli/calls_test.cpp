// How orb7rom is called: help, version, and every wrong call refused with status 2.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "formats/set_fixtures.h"
#include "platform/version.h"

namespace orb7 {
namespace {

using test::ToolTest;

// rfind(text, 0) == 0 asks whether the text stands at the very start of the output. Only the
// version line is compared whole, down to its newline.
TEST_F(ToolTest, HelpAndVersion) {
    const auto version = tool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("orb7rom ") + ORB7_VERSION + "\n");

    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
        const auto help = tool(call);
        EXPECT_EQ(help.status, 0) << call[0];
        EXPECT_EQ(help.out.rfind("Aufruf: orb7rom BEFEHL", 0), 0u) << call[0];
        EXPECT_TRUE(help.err.empty());
    }
    for (const char* command :
         {"info", "template", "split", "join", "hex", "bin", "import", "export"}) {
        // Help wins over the rest of the call: x is no file in the fresh folder, yet -h after it
        // still gives status 0.
        for (const std::vector<std::string>& call : {std::vector<std::string>{command, "--help"},
                                                     {"help", command},
                                                     {command, "x", "-h"}}) {
            const auto help = tool(call);
            EXPECT_EQ(help.status, 0) << command;
            // The space after the name makes the match end at a whole word. The general help,
            // which has BEFEHL in this place, would fail here.
            EXPECT_EQ(help.out.rfind(std::string("Aufruf: orb7rom ") + command + " ", 0), 0u)
                << help.out;
        }
    }
}

// Status 2 is for a call that is wrong in itself; a well-formed call that fails on its files gives
// 1, as in the workflow tests. Several cases name files that do not exist, such as x.hex and
// font.psf, so the complaint about the call has to come before one about a missing file.
TEST_F(ToolTest, WrongCallsGiveStatusTwoAndWriteNothing) {
    test::writeBytes(path("set.bin"), test::templateSet(kStandardTemplate));
    test::writeBytes(path("set2.bin"), test::templateSet(kExtendedTemplate));
    // One call without the program's name, and a piece of the German message it must bring. The
    // address cases mark the 32-bit limit: 0x100000000 is one past FFFFFFFFh, while 0xFFFFFF00 is
    // valid itself but leaves room for 256 bytes, and set.bin has 1024.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "Befehl fehlt"},
        {{"frobnicate"}, "unbekannter Befehl „frobnicate“"},
        {{"--frobnicate"}, "unbekannte Option „--frobnicate“"},
        {{"help", "frobnicate"}, "unbekannter Befehl"},
        {{"info"}, "DATEI fehlt"},
        {{"info", "--bogus", "set.bin"}, "unbekannte Option „--bogus“"},
        {{"info", "--json=yes", "set.bin"}, "„--json“ nimmt keinen Wert"},
        {{"template", "-o", "out.bin"}, "NAME fehlt"},
        {{"template", "Vorlage_ZG3", "-o", "out.bin"}, "unbekannte Vorlage „Vorlage_ZG3“"},
        {{"template", "Vorlage_ZG1"}, "-o SATZ fehlt"},
        {{"template", "Vorlage_ZG1", "-o"}, "„-o“ braucht einen Wert"},
        {{"split", "set2.bin", "-o", "lo.bin"}, "„-o“ braucht zwei Werte"},
        {{"split", "set2.bin", "--output=lo.bin"}, "zwei Werte"},
        {{"split", "set2.bin", "-o", "x.bin", "x.bin"}, "dieselbe Datei"},
        {{"split", "set2.bin", "-o", "-", "hi.bin"}, "müssen Dateien sein"},
        {{"split", "-"}, "nur mit -o"},
        {{"split", "a", "b"}, "nur ein SATZ"},
        {{"join", "set.bin", "-o", "out.bin"}, "LO und HI erwartet"},
        {{"join", "-", "-", "-o", "out.bin"}, "nur eine Hälfte"},
        {{"hex", "set.bin", "-o", "out.txt"}, "Endung .hex oder .s19 oder --format"},
        {{"hex", "set.bin", "-o", "-"}, "--format angeben"},
        {{"hex", "set.bin", "-o", "out.hex", "--format", "tek"}, "--format nimmt ihex oder srec"},
        {{"hex", "set.bin", "-o", "out.hex", "--address", "zz"}, "ungültige Adresse „zz“"},
        {{"hex", "set.bin", "-o", "out.hex", "--address", "0x100000000"}, "ungültige Adresse"},
        {{"hex", "set.bin", "-o", "out.hex", "--address", "0xFFFFFF00"},
         "über die Adresse FFFFFFFFh"},
        {{"bin", "x.hex"}, "-o SATZ fehlt"},
        {{"import", "font.psf", "-o", "out.bin", "--rows", "9"}, "--rows nimmt 8 oder 14"},
        {{"import", "font.psf", "-o", "out.bin", "--offset", "-1"},
         "--offset nimmt eine Zeile von 0 bis 255"},
        {{"import", "font.psf", "-o", "out.bin", "--offset", "x"}, "--offset nimmt"},
        {{"export", "set.bin", "-o", "out.gif"}, "Endung .png, .psf oder .bdf"},
        {{"export", "set.bin", "-o", "out.psf", "--scale", "2"}, "--scale gilt nur für PNG"},
        {{"export", "set.bin", "-o", "out.png", "--scale", "0"}, "--scale nimmt 1 bis 16"},
        {{"export", "set.bin", "-o", "out.png", "--scale", "17"}, "--scale nimmt 1 bis 16"},
        {{"export", "set.bin", "-o", "out", "--format", "gif"}, "--format nimmt png, psf oder bdf"},
    };
    // Taken after both sets are written, so that they belong to the expected state against which
    // each case is held.
    const auto before = listing();
    for (const auto& c : cases) {
        const auto run = tool(c.args);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(run.status, 2) << shown << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << shown << ": " << run.err;
        EXPECT_NE(run.err.find("--help“ zeigt den Aufruf."), std::string::npos) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        EXPECT_EQ(listing(), before) << shown;
    }
}

TEST_F(ToolTest, DashIsStandardInputAndOutput) {
    const auto zg1 = test::templateSet(kStandardTemplate);
    const auto out = tool({"template", "Vorlage_ZG1", "-o", "-"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out, test::bytesText(zg1));

    test::writeBytes(path("set.bin"), zg1);
    // The dash is the file argument here; the second argument of tool() is the file opened as the
    // program's standard input.
    const auto info = tool({"info", "-"}, path("set.bin"));
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out.rfind("(Standardeingabe): normaler Zeichensatz 1K, 1024 Bytes, ", 0), 0u)
        << info.out;

    // Through HEX and back, both ends on pipes.
    const auto hex = tool({"hex", "-", "--format=ihex", "-o", "-"}, path("set.bin"));
    // Standard output has no ending to take a format from, hence --format in the call. The first
    // record begins with 10h data bytes, address 0000 and type 00, so the set starts at address 0
    // when no --address is given.
    ASSERT_EQ(hex.status, 0) << hex.err;
    EXPECT_EQ(hex.out.rfind(":10000000", 0), 0u);
    // runProgram takes input from a file, so the text must be stored before bin can read it.
    test::writeBytes(path("set.hex"), test::textBytes(hex.out));
    const auto bin = tool({"bin", "-", "-o", "-"}, path("set.hex"));
    EXPECT_EQ(bin.status, 0) << bin.err;
    EXPECT_EQ(bin.out, test::bytesText(zg1));
}

}  // namespace
}  // namespace orb7
