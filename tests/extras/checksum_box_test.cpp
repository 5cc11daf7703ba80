/*
 * Compares the checksum text of the extras with figures worked out here independently, so that a
 * mistake in the program's own sums cannot hide. The expected text is built from the bytes of the
 * set's file or, where there is no matching file, from the image in memory. The last test covers
 * the notes appended when the figures lag behind the screen or the file.
 */
#include "extras/checksum_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

#include "extras/extras_fixture.h"

namespace orb7 {
namespace {

// CRC-32 bit by bit, as zip and EPROM programmers compute it.
std::uint32_t referenceCrc(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        crc ^= b;
        // The subtraction gives 0 or 0xFFFFFFFF, so the polynomial is applied only when the bit
        // shifted out is 1.
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string figures(const std::vector<std::uint8_t>& bytes) {
    // The start value 0u makes the sum unsigned. A full set can exceed 16 bits: 2048 bytes of FFh
    // add up to 0007F800h, of which the 16-bit figure shows F800h.
    const std::uint32_t sum = std::accumulate(bytes.begin(), bytes.end(), 0u);
    char text[160];
    std::snprintf(text, sizeof text,
                  "Bytesumme (16 Bit):\t%04Xh\nSumme (32 Bit):\t%08Xh\nCRC-32:\t\t%08Xh",
                  sum & 0xFFFFu, sum, referenceCrc(bytes));
    return text;
}

class ChecksumTest : public test::EditorTest {};

TEST_F(ChecksumTest, TheSetsBytesAsItsFileHoldsThem) {
    for (const bool extended : {false, true}) {
        // Drops the message of the previous round; the count of one and the index 0 below depend
        // on it.
        desktop = {};
        useFileSet(extended);
        showChecksums(image, edit, desktop);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].caption, "Prüfsummen");
        EXPECT_EQ(desktop.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(desktop.messages[0].text, "Zeichensatz: " + setPath() + ", " +
                                                (extended ? "2048" : "1024") + " Bytes\n\n" +
                                                figures(test::readBytes(setPath())));
    }
}

TEST_F(ChecksumTest, AnExtendedSetCommittedDownToOneKilobyteCountsItsFile) {
    useTemplate(kExtendedTemplate);
    image.size = kNormalSize;  // as commit leaves it when the second kilobyte is empty
    // The buffer still holds the second kilobyte, with text at 0x700, so adding up the whole
    // buffer instead of image.size bytes would give another sum.
    const std::vector<std::uint8_t> first(image.buffer.begin(), image.buffer.begin() + 1024);
    EXPECT_EQ(checksumText(image, edit),
              "Zeichensatz: Vorlage_ZG2, 1024 Bytes\n\n" + figures(first));
}

TEST_F(ChecksumTest, AWordWhereTheFiguresDoNotHoldWhatTheScreenShows) {
    const std::string uncommitted =
        "\n\nDas aktuelle Zeichen ist geändert und nicht übernommen; die Prüfsummen enthalten "
        "diese Änderung noch nicht.";
    const std::string unwritten =
        "\n\nDer Zeichensatz konnte nicht in seine Datei geschrieben werden; die Prüfsummen "
        "gelten für den Stand im Programm, nicht für die Datei.";
    useFileSet(false);
    const std::string plain = checksumText(image, edit);
    EXPECT_EQ(plain.find("\n\nDas"), std::string::npos);

    // Changes the character on screen but not the image, so only the note is added.
    changePixel(0, 0x80);
    EXPECT_EQ(checksumText(image, edit), plain + uncommitted);  // the same figures

    // A template changed on screen, and a magnifier click not yet painted, count as well.
    useTemplate(kStandardTemplate);
    changePixel(0, 0x80);
    EXPECT_TRUE(checksumText(image, edit).ends_with(uncommitted));
    select(0x41);
    // Set by hand to stand for a click before its paint: the rows are still unchanged, and the
    // pending action alone must bring up the note.
    edit.pendingAction = PendingAction::Set;
    edit.pendingColumn = 0;
    edit.pendingRow = 0;
    EXPECT_TRUE(checksumText(image, edit).ends_with(uncommitted));
    // Cleared so that only the note on the unwritten file may follow the figures; a second note in
    // between would break the match below.
    edit.pendingAction = PendingAction::None;

    image.unwritten = true;
    EXPECT_TRUE(checksumText(image, edit)
                    .ends_with("Bytes\n\n" + figures(test::imageBytes(image)) + unwritten));
}

}  // namespace
}  // namespace orb7
