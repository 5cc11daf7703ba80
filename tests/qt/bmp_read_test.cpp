/*
 * Writes a small known picture with writeBmp and has two independent readers, Qt and the
 * ImageMagick tools, decode the file. The fixture saves the picture before each test, and the
 * tests build the same picture again to compare it pixel by pixel. Size and format are checked
 * first, since the pixel loops rely on them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QString>
#include <filesystem>
#include <optional>

#include "photo/bmp_file.h"
#include "support/fake_desktop.h"
#include "support/raster_dump.h"
#include "support/temp_dir.h"

namespace orb7 {
namespace {

// Odd width, so every row carries padding; no two pixels alike, so a swapped channel, row
// or column shows.
Raster distinctColours() {
    // All channels stay within a byte: red runs from 10 to 170, green from 5 to 165, and blue
    // falls from 200 to 200 - 13 * 14 = 18 at the last pixel.
    Raster r(5, 3);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            r.setPixel(
                x, y,
                {static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(80 * y + 5),
                 static_cast<std::uint8_t>(200 - 13 * (x + 5 * y))});
    return r;
}

class BmpReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fake ignores the rectangle it is asked for, so the one given to writeBmp must match
        // the 5 by 3 picture.
        desktop.onCapture = [](const Rect&) { return std::optional<Raster>(distinctColours()); };
        ASSERT_TRUE(writeBmp(desktop, path, {0, 0, 5, 3}));
    }
    test::TempDir dir;
    test::FakeDesktop desktop;
    // Must stay below dir, as members are initialised in the order of declaration.
    const std::string path = dir.file("bild.bmp");
};

TEST_F(BmpReadTest, QtReadsEveryPixel) {
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(picture.width(), 5);
    ASSERT_EQ(picture.height(), 3);
    const Raster expected = distinctColours();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const Rgb p = expected.pixel(x, y);
            EXPECT_EQ(picture.pixel(x, y), qRgb(p.r, p.g, p.b)) << x << "," << y;
        }
}

// ImageMagick's reader as a second opinion; what one tool tolerates another may not.
QByteArray runImageMagick(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return the output.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

TEST_F(BmpReadTest, ImageMagickReadsEveryPixel) {
    const QString identify = "/usr/bin/identify", convert = "/usr/bin/convert";
    if (!std::filesystem::exists(identify.toStdString()) ||
        !std::filesystem::exists(convert.toStdString()))
        GTEST_SKIP() << "no ImageMagick";
    const QString file = QString::fromStdString(path);
    // ImageMagick names the BMP flavour by header size; a 40-byte info header is BMP3.
    const QString kind =
        QString::fromUtf8(runImageMagick(identify, {"-format", "%m %w %h", file})).trimmed();
    EXPECT_TRUE(kind == "BMP 5 3" || kind == "BMP3 5 3") << kind.toStdString();

    // Raw RGB, three bytes a pixel, top row first.
    const QByteArray rgb = runImageMagick(convert, {file, "-depth", "8", "rgb:-"});
    // The loop below indexes straight into these 45 bytes, so a wrong size must end the test here.
    ASSERT_EQ(rgb.size(), 5 * 3 * 3);
    const Raster expected = distinctColours();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Pixel (4, 2) starts at 3 * (5 * 2 + 4) = 42 and ends with byte 44, the last one. The
            // cast keeps values above 127 from turning negative where char is signed.
            const auto* p =
                reinterpret_cast<const unsigned char*>(rgb.constData()) + 3 * (5 * y + x);
            const Rgb seen{p[0], p[1], p[2]};
            EXPECT_EQ(seen, expected.pixel(x, y)) << x << "," << y;
        }
}

}  // namespace
}  // namespace orb7
