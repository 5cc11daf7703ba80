/*
 * Writes a set image through writeImageFile and checks the bytes on disk, the messages on the fake
 * desktop and the name the image carries afterwards. The last argument decides whether an existing
 * file brings up the overwrite question; a scripted answer then picks the result. A successful
 * write gives the image the path as its name, while a declined, cancelled or failed one leaves the
 * old name.
 */
#include "editor/set_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "charset/image_file.h"
#include "editor/set_file_fixture.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::FakeDesktop;
using test::pattern;
using test::readBytes;
using test::SetFileTest;
using test::TempDir;
using test::writeBytes;

TEST_F(SetFileTest, RoundTripKeepsTheTextAtTheEnd) {
    const auto path = dir.file("Zeichensätze mit Blank.bin");
    ASSERT_EQ(writeImageFile(image, desktop, path, false), WriteResult::Written);
    EXPECT_EQ(image.name, path);
    EXPECT_EQ(desktop.status[0], path);

    const auto written = readBytes(path);
    ASSERT_EQ(written.size(), 2048u);
    // Offset 0x700 is 1792, inside the second kilobyte, so a file cut to 1024 bytes could not
    // pass.
    EXPECT_EQ(written[0x700], 'D');

    CharSetImage again;
    ASSERT_EQ(readImageFile(again, path).result, ReadResult::Done);
    EXPECT_EQ(again.buffer, image.buffer);
}

TEST_F(SetFileTest, WritesOnlyTheUsedSize) {
    // Replaces the extended template from SetUp, so the size to write falls from 2048 to 1024
    // bytes.
    loadTemplate(image, kStandardTemplate);
    const auto path = dir.file("normal.bin");
    ASSERT_EQ(writeImageFile(image, desktop, path, true), WriteResult::Written);
    EXPECT_TRUE(desktop.messages.empty()) << "a new name is written without asking";
    EXPECT_EQ(readBytes(path).size(), 1024u);
}

TEST_F(SetFileTest, OverwriteQuestion) {
    struct Case {
        Answer answer;
        WriteResult result;
        std::vector<std::string> texts;
        bool replaced;
    };
    const Case cases[] = {
        {Answer::Yes, WriteResult::Written, {"Datei existiert bereits, überschreiben?"}, true},
        {Answer::No,
         WriteResult::Declined,
         {"Datei existiert bereits, überschreiben?", "Bitte anderen Dateinamen wählen."},
         false},
        {Answer::Cancel,
         WriteResult::Cancelled,
         {"Datei existiert bereits, überschreiben?", "Schreiben wurde abgebrochen."},
         false},
    };
    for (const auto& c : cases) {
        FakeDesktop fake;
        const auto path = dir.file("exists.bin");
        // Three bytes are enough to tell the outcomes apart: 3 means untouched, 2048 replaced.
        // They are written anew in each round because the Yes case leaves the full set here.
        writeBytes(path, {1, 2, 3});
        fake.answers.push_back(c.answer);
        EXPECT_EQ(writeImageFile(image, fake, path, true), c.result);
        EXPECT_EQ(fake.messageTexts(), c.texts);
        const MessageRequest& question = fake.messages.at(0);
        EXPECT_EQ(question.caption, "Fehler");
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(question.defaultButton, Answer::Yes);
        EXPECT_EQ(question.owner, Owner::MainWindow);
        // Message 0 is the question; Yes adds no other, so the loop body runs only for No and
        // Cancel.
        for (std::size_t i = 1; i < fake.messages.size(); ++i) {
            EXPECT_EQ(fake.messages[i].caption, "Fehler");
            EXPECT_EQ(fake.messages[i].buttons, Buttons::Ok);
            EXPECT_EQ(fake.messages[i].owner, Owner::MainWindow);
        }
        EXPECT_EQ(readBytes(path).size(), c.replaced ? 2048u : 3u);
        EXPECT_EQ(image.name, c.replaced ? path : "Vorlage_ZG2");
        // The Yes case renamed the image; without this reload the No case would find the path
        // where it expects the template's name.
        loadTemplate(image, kExtendedTemplate);
    }
}

TEST_F(SetFileTest, CreationFailuresReturnThreeWithoutAMessage) {
    const std::string paths[] = {dir.file("no/such/folder/x.bin"), dir.path().string(), ""};
    for (const auto& path : paths) {
        EXPECT_EQ(writeImageFile(image, desktop, path, false), WriteResult::Failed) << path;
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_EQ(image.name, "Vorlage_ZG2");
    }
}

// The temporary file must not be longer than the name the user chose.
TEST_F(SetFileTest, TheLongestNamesCanBeWritten) {
    for (std::size_t length : {250u, 255u}) {
        for (bool existing : {false, true}) {
            TempDir folder;
            // The four characters of .bin count towards the length: 246 times n makes a name of
            // 250, 251 times makes 255, the usual limit for one name.
            const auto path = folder.file(std::string(length - 4, 'n') + ".bin");
            if (existing) writeBytes(path, pattern(1024));
            EXPECT_EQ(writeImageFile(image, desktop, path, false), WriteResult::Written)
                << length << (existing ? " replacing" : " new");
            EXPECT_EQ(readBytes(path).size(), 2048u);
            EXPECT_EQ(
                std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
        }
    }
}

}  // namespace
}  // namespace orb7
