// kbd, whose setfont loads fonts into the Linux console, against orb7rom's PSF.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "formats/set_fixtures.h"

namespace orb7 {
namespace {

// Each test starts with set.psf exported from a 2K template; a failed ASSERT in SetUp ends the
// test before its body runs.
class KbdTest : public test::ToolTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ORB7_PSFXTABLE)) << "psfxtable missing: install kbd";
        test::writeBytes(path("set.bin"), set_);
        ASSERT_EQ(tool({"export", "set.bin", "-o", "set.psf"}).status, 0);
    }
    test::ToolRun psfxtable(const std::vector<std::string>& args) {
        return test::runProgram(ORB7_PSFXTABLE, args, dir.path());
    }
    const std::vector<std::uint8_t> set_ = test::templateSet(kExtendedTemplate);
};

TEST_F(KbdTest, ReadsOurTableAsTheConsoleWill) {
    const auto run = psfxtable({"-i", "set.psf", "-ot", "table.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string table = test::bytesText(test::readBytes(path("table.txt")));
    // Printable codes by their character and directly, the rest directly only; the padding
    // glyphs of the console's 256 have no characters.
    EXPECT_NE(table.find("0x041\tU+0041 U+f041\n"), std::string::npos) << table;
    EXPECT_NE(table.find("0x005\tU+f005\n"), std::string::npos);
    EXPECT_NE(table.find("0x07f\tU+f07f\n"), std::string::npos);
    // The set ends at 7Fh, so the lines for 80h and 81h follow it directly with nothing after the
    // tab. That also proves 0x080 is in the table, which the next search needs: starting from npos
    // it would find nothing and pass.
    EXPECT_NE(table.find("0x07f\tU+f07f\n0x080\t\n0x081\t\n"), std::string::npos);
    EXPECT_EQ(table.find("U+", table.find("0x080")), std::string::npos);
}

// With -nt the font comes without its character table, so only a glyph's position can tell its
// code. The import needs no --base: set_ is the template whose bytes after the 14 rows the import
// fills in by itself.
TEST_F(KbdTest, FontsKbdWritesComeBack) {
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, std::vector<std::string>{"-nt"}}) {
        std::vector<std::string> args = {"-i", "set.psf", "-o", "kbd.psf"};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_EQ(psfxtable(args).status, 0);
        const auto import = tool({"import", "kbd.psf", "-o", "back.bin"});
        ASSERT_EQ(import.status, 0) << import.err;
        EXPECT_EQ(import.err, "kbd.psf: alle 128 Codes aus der Schrift\n");
        EXPECT_EQ(test::readBytes(path("back.bin")), set_)
            << (extra.empty() ? "table" : "no table");
    }
}

}  // namespace
}  // namespace orb7
