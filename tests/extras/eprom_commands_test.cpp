/*
 * Checks splitting a 2K set into two 1K EPROM halves and joining them again, with queued file
 * names and answers standing in for the user. The tests queue that input first, call
 * splitForEproms or loadFromHalves, then compare the recorded requests and messages, the files in
 * the temporary folder and the image. SetUp leaves the image and the set's file with the same
 * bytes, so either serves as the reference. Where orb7rom is built, its halves and its joined set
 * must agree with the editor's byte for byte.
 */
#include "extras/eprom_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "extras/export_commands.h"
#include "extras/extras_fixture.h"
#include "formats/eprom_halves.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::readBytes;
using test::writeBytes;

class EpromTest : public test::EditorTest {
  protected:
    void SetUp() override {
        useFileSet(true);
        // Something in every part: rows 0 to 7, rows 8 to 13, the text from 0700h.
        image.buffer[rowOffset(0x41, 2)] = 0xA5;
        image.buffer[rowOffset(0x41, 12)] = 0x5A;
        writeBytes(setPath(), test::imageBytes(image));
    }
    // The halves as orb7rom makes them of the set's file, or the format level where the tool is
    // not built.
    EpromHalves expectedHalves() {
        if (!test::haveOrb7rom()) return splitSet(readBytes(setPath())).value;
        const auto low = dir.file("cli-lo.bin");
        const auto high = dir.file("cli-hi.bin");
        // EXPECT and not ASSERT: a fatal gtest check returns without a value, which a function
        // returning EpromHalves cannot do.
        EXPECT_EQ(test::runOrb7rom("split " + test::quoted(setPath()) + " -o " + test::quoted(low) +
                                   " " + test::quoted(high)),
                  0);
        return {readBytes(low), readBytes(high)};
    }
    std::vector<std::string> texts() const { return desktop.messageTexts(); }
};

TEST_F(EpromTest, SplitWritesBothHalvesAsOrb7romDoesAndNamesThem) {
    // The chosen name only gives the stem: rom.bin leads to rom-lo.bin and rom-hi.bin.
    desktop.fileNames.push_back(dir.file("rom.bin"));
    splitForEproms(image, desktop);

    EXPECT_EQ(desktop.saveRequests.at(0), (FileRequest{"Für zwei 1K-EPROMs aufteilen",
                                                       FileFilter::Binary, dir.file("set.bin")}));
    const auto expected = expectedHalves();
    EXPECT_EQ(readBytes(dir.file("rom-lo.bin")), expected.low);
    EXPECT_EQ(readBytes(dir.file("rom-hi.bin")), expected.high);
    // Fatal, because messages[0] below must not be read from an empty list.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "Für zwei 1K-EPROMs aufteilen");
    EXPECT_EQ(desktop.messages[0].text,
              "Zeichensatz wurde für zwei 1K-EPROMs aufgeteilt:\n"
              "0000h...03FFh:\t" +
                  dir.file("rom-lo.bin") + "\n0400h...07FFh:\t" + dir.file("rom-hi.bin"));
}

TEST_F(EpromTest, ExistingHalvesAreNamedInTheQuestion) {
    const std::vector<std::uint8_t> old{'a', 'l', 't'};
    writeBytes(dir.file("rom-hi.bin"), old);
    // Two rounds: No leads back to the file dialog, which gives the same name again, and Cancel
    // then ends the command. Fewer names or answers would not carry it through both questions.
    desktop.answers = {Answer::No, Answer::Cancel};
    desktop.fileNames = {dir.file("rom.bin"), dir.file("rom.bin")};
    splitForEproms(image, desktop);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Datei existiert bereits, überschreiben?\n\n" + dir.file("rom-hi.bin"),
                           "Bitte anderen Dateinamen wählen.",
                           "Datei existiert bereits, überschreiben?\n\n" + dir.file("rom-hi.bin"),
                           "Schreiben wurde abgebrochen."}));
    // The second dialog starts from the name the user chose, not from the name of the half that
    // was in the way.
    EXPECT_EQ(desktop.saveRequests.at(1).proposedName, dir.file("rom.bin"));
    // The low half was free, yet it must not appear: the question about the high half comes before
    // anything is written.
    EXPECT_FALSE(fs::exists(dir.file("rom-lo.bin")));
    EXPECT_EQ(readBytes(dir.file("rom-hi.bin")), old);
}

TEST_F(EpromTest, WhenOneHalfCannotBeWrittenNeitherIs) {
    struct Case {
        bool lowExisted;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.lowExisted);
        // Drops the messages and any unused input of the round before, so that back() below speaks
        // of this round.
        desktop = {};
        const auto low = dir.file("rom-lo.bin");
        const std::vector<std::uint8_t> old{'a', 'l', 't'};
        // Removing a file that does not exist is no error for fs::remove, so the first round
        // passes here too.
        fs::remove(low);
        if (c.lowExisted) writeBytes(low, old);
        // The folder stays for the second round; create_directories accepts one that is already
        // there.
        fs::create_directories(dir.file("rom-hi.bin"));  // a folder where the high half would go
        desktop.answers = {Answer::Yes};
        desktop.fileNames = {dir.file("rom.bin")};

        splitForEproms(image, desktop);

        EXPECT_EQ(texts().back(), "Schreiben nicht erfolgreich");
        EXPECT_EQ(desktop.messages.back().caption, "Fehler");
        // The low half may not be left changed when the high one fails: its three old bytes are
        // still there, or there is still no file.
        if (c.lowExisted)
            EXPECT_EQ(readBytes(low), old);
        else
            EXPECT_FALSE(fs::exists(low));
        EXPECT_TRUE(fs::is_directory(dir.file("rom-hi.bin")));
    }
}

TEST_F(EpromTest, JoinFindsTheOtherHalfByItsNameAndGivesTheSetBack) {
    const auto original = readBytes(setPath());
    const auto halves = splitSet(original).value;
    writeBytes(dir.file("rom-lo.bin"), halves.low);
    writeBytes(dir.file("rom-hi.bin"), halves.high);
    // Either half may be picked; the results below are the same for both.
    for (const char* chosen : {"rom-lo.bin", "rom-hi.bin"}) {
        SCOPED_TRACE(chosen);
        desktop = {};
        // Puts another set into the image, so the second round cannot pass on what the first one
        // loaded.
        useTemplate(kStandardTemplate);
        desktop.fileNames = {dir.file(chosen)};

        ASSERT_TRUE(loadFromHalves(image, edit, desktop));

        // One dialog only: the second name was found from the first, not asked for.
        EXPECT_EQ(desktop.openRequests.size(), 1u);
        EXPECT_EQ(desktop.openRequests[0],
                  (FileRequest{"Aus zwei 1K-Hälften laden", FileFilter::BinaryOrAll, ""}));
        EXPECT_EQ(test::imageBytes(image), original);
        EXPECT_TRUE(image.extended);
        EXPECT_TRUE(image.readOnly);
        // The set is named after the low half even when the high one was chosen.
        EXPECT_EQ(image.name, dir.file("rom-lo.bin"));
        EXPECT_EQ(desktop.status[0], dir.file("rom-lo.bin"));
        EXPECT_EQ(desktop.status[2], "erweiterter Zeichensatz 2K");
        // SetUp put 5Ah into row 12 of 41h. Finding it in the working rows shows that the current
        // character was taken anew from the joined set.
        EXPECT_EQ(edit.workingRows[12], 0x5A);
    }
    // The image still holds the set joined in the last round, so it can be compared with what the
    // tool joins from the same two files.
    if (test::haveOrb7rom()) {
        const auto joined = dir.file("cli.bin");
        ASSERT_EQ(
            test::runOrb7rom("join " + test::quoted(dir.file("rom-lo.bin")) + " " +
                             test::quoted(dir.file("rom-hi.bin")) + " -o " + test::quoted(joined)),
            0);
        EXPECT_EQ(readBytes(joined), test::imageBytes(image));
    }
}

TEST_F(EpromTest, HalvesOfOtherNamesAreAskedForOneAfterTheOther) {
    const auto halves = splitSet(readBytes(setPath())).value;
    writeBytes(dir.file("unten.bin"), halves.low);
    writeBytes(dir.file("oben.bin"), halves.high);
    useTemplate(kStandardTemplate);
    // The order matters: neither name ends in -lo or -hi, so the first dialog asks for the low
    // half and the second for the high one.
    desktop.fileNames = {dir.file("unten.bin"), dir.file("oben.bin")};
    ASSERT_TRUE(loadFromHalves(image, edit, desktop));
    EXPECT_EQ(desktop.openRequests.size(), 2u);
    EXPECT_EQ(test::imageBytes(image), readBytes(setPath()));
}

TEST_F(EpromTest, AFileThatIsNoHalfLeavesTheSet) {
    const auto halves = splitSet(readBytes(setPath())).value;
    writeBytes(dir.file("rom-lo.bin"), halves.low);
    writeBytes(dir.file("rom-hi.bin"), readBytes(setPath()));  // the whole set, 2048 bytes
    const CharSetImage before = image;
    // One name is enough, since rom-hi.bin is found beside it. The message must then name that
    // file, although the user never chose it.
    desktop.fileNames = {dir.file("rom-lo.bin")};
    EXPECT_FALSE(loadFromHalves(image, edit, desktop));
    EXPECT_EQ(texts(), std::vector<std::string>{"Keine 1K-Hälfte:\n" + dir.file("rom-hi.bin") +
                                                "\nkein 1K-EPROM-Abbild: 2048 Bytes statt 1024"});
    // A refused half must leave both the bytes and the name of the set, as the copy taken before
    // the call shows.
    EXPECT_EQ(image.buffer, before.buffer);
    EXPECT_EQ(image.name, before.name);
}

}  // namespace
}  // namespace orb7
