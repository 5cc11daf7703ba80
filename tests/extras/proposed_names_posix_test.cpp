// Proposed names written with POSIX folders: a Windows build joins them with its own separator.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "charset/image.h"
#include "extras/eprom_commands.h"
#include "extras/file_output.h"

namespace orb7 {
namespace {

// The suffix goes before the last extension, so v1.2.rom gives v1.2-lo.rom. A name already ending
// in -lo or -hi has that ending exchanged, so either half leads to the same pair.
TEST(HalfNames, BesideTheGivenNameWithLoAndHi) {
    struct Case {
        const char* given;
        const char* low;
        const char* high;
    };
    // In -hi.bin nothing would remain before the ending, so it counts as the stem and gives
    // -hi-lo.bin.
    for (const Case c : {Case{"/d/satz.bin", "/d/satz-lo.bin", "/d/satz-hi.bin"},
                         Case{"/d/satz", "/d/satz-lo", "/d/satz-hi"},
                         Case{"/d/satz-lo.bin", "/d/satz-lo.bin", "/d/satz-hi.bin"},
                         Case{"/d/satz-hi.bin", "/d/satz-lo.bin", "/d/satz-hi.bin"},
                         Case{"/d/-hi.bin", "/d/-hi-lo.bin", "/d/-hi-hi.bin"},
                         Case{"/d/v1.2.rom", "/d/v1.2-lo.rom", "/d/v1.2-hi.rom"}})
        EXPECT_EQ(halfNames(c.given), (std::pair<std::string, std::string>{c.low, c.high}))
            << c.given;
}

TEST(ProposedName, BesideTheSetsFileElseTheNameAlone) {
    struct Case {
        const char* name;
        bool readOnly;
        const char* proposal;
    };
    // Writable sets keep their folder; read-only ones lose it, as a font under /usr/share shows.
    // The last dot starts the extension, so v1.2 becomes v1.png, while .psf.gz goes as a whole.
    for (const Case c :
         {Case{"/home/u/satz.bin", false, "/home/u/satz.png"},
          Case{"/home/u/v1.2", false, "/home/u/v1.png"},
          Case{"Vorlage_ZG1", true, "Vorlage_ZG1.png"},
          Case{"/usr/share/consolefonts/Lat15-VGA14.psf.gz", true, "Lat15-VGA14.png"},
          Case{"/home/u/rom-lo.bin", true, "rom-lo.png"}}) {
        CharSetImage image;
        image.name = c.name;
        image.readOnly = c.readOnly;
        EXPECT_EQ(proposedName(image, ".png"), c.proposal) << c.name;
    }
}

}  // namespace
}  // namespace orb7
