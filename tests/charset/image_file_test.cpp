/*
 * Checks reading a set from a file and writing it back at the level below the commands, where no
 * dialog or message is involved. Every fixture test starts from the extended template, whose
 * second kilobyte is partly filled, so both a buffer left uncleared and a set changed by a failed
 * call become visible. The result code alone tells success, a wrong size and an unopenable file
 * apart.
 */
#include "charset/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "charset/templates.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The values run 3, 10, 17 and so on, wrapping at 256. Neighbouring bytes differ, so data shifted
// by one place does not pass as equal.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

class ImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(loadTemplate(image, kExtendedTemplate)); }
    // Compares the whole buffer with a freshly loaded template, so bytes beyond the 2048 used ones
    // count too.
    void expectSetUnchanged() {
        CharSetImage reference;
        loadTemplate(reference, kExtendedTemplate);
        EXPECT_EQ(image.buffer, reference.buffer);
        EXPECT_EQ(image.size, 2048u);
        EXPECT_EQ(image.name, "Vorlage_ZG2");
        EXPECT_TRUE(image.readOnly);
        EXPECT_TRUE(image.extended);
    }
    TempDir dir;
    CharSetImage image;
};

TEST_F(ImageFileTest, ReadsBothValidSizes) {
    // The 1024 bytes come first, while the template still fills the second kilobyte; in the other
    // order the clearing would be tested against pattern bytes instead.
    for (std::size_t size : {1024u, 2048u}) {
        const auto path = dir.file("set.bin");
        writeBytes(path, pattern(size));
        const auto outcome = readImageFile(image, path);
        ASSERT_EQ(outcome.result, ReadResult::Done);
        EXPECT_EQ(image.size, size);
        const std::vector<std::uint8_t> got(image.buffer.begin(), image.buffer.begin() + size);
        EXPECT_EQ(got, pattern(size));
        // Whatever lay beyond the file is cleared, so a 1K file after a 2K set has no rows 8 to 13.
        for (std::size_t i = size; i < kBufferSize; ++i) ASSERT_EQ(image.buffer[i], 0) << i;
        // Name and flags belong to the commands that load.
        EXPECT_EQ(image.name, "Vorlage_ZG2");
        // Both flags stay even after 1024 bytes were read, so until the caller updates it,
        // extended can disagree with size.
        EXPECT_TRUE(image.readOnly);
        EXPECT_TRUE(image.extended);
    }
}

TEST_F(ImageFileTest, RefusesOtherSizesAndLeavesTheSetAlone) {
    // The sizes sit just beside the two valid ones and at the extremes. An empty file counts as a
    // wrong size, not as one that cannot be opened, and 4096 must be reported in full.
    for (std::size_t size : {0u, 1u, 500u, 1023u, 1025u, 2047u, 2049u, 4096u}) {
        const auto path = dir.file("odd.bin");
        writeBytes(path, pattern(size));
        const auto outcome = readImageFile(image, path);
        EXPECT_EQ(outcome.result, ReadResult::WrongSize) << size;
        EXPECT_EQ(outcome.sizeFound, size);
        expectSetUnchanged();
    }
}

TEST_F(ImageFileTest, CannotOpenWhatIsNotAReadableFile) {
    const auto unreadable = dir.file("secret.bin");
    writeBytes(unreadable, pattern(1024));
    fs::permissions(unreadable, fs::perms::none);
    // Permissions do not stop root, for whom the locked file would simply load, so that path is
    // tried only where the lock holds.
    const bool rootReadsAnything = readBytes(unreadable).size() == 1024;

    std::vector<std::string> paths = {dir.file("missing.bin"), dir.path().string(), ""};
    if (!rootReadsAnything) paths.push_back(unreadable);
    for (const auto& path : paths) {
        EXPECT_EQ(readImageFile(image, path).result, ReadResult::CannotOpen) << path;
        expectSetUnchanged();
    }
}

// The plain writer asks nothing and leaves the set as it is, its name included; a file in
// the way is replaced.
TEST_F(ImageFileTest, WritingBytesAsksNothingAndKeepsTheName) {
    // Three bytes are shorter than the set, so comparing the whole file afterwards shows that it
    // was replaced.
    writeBytes(dir.file("exists.bin"), {1, 2, 3});
    const std::vector<std::uint8_t> expected(image.buffer.begin(), image.buffer.begin() + 2048);
    const struct {
        std::string path;
        bool written;
    } cases[] = {
        {dir.file("new.bin"), true},
        {dir.file("exists.bin"), true},
        {dir.file("no/such/folder/x.bin"), false},
        {dir.path().string(), false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeImageBytes(image, c.path), c.written) << c.path;
        if (c.written) {
            EXPECT_EQ(readBytes(c.path), expected) << c.path;
        }
        expectSetUnchanged();
    }
}

}  // namespace
}  // namespace orb7
