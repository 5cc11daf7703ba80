/*
 * Draws the same thing into a Raster and through QtSurface onto a QImage, then compares the two
 * pixel by pixel. Primitive cases replay one stored drawing step on both surfaces; scene cases run
 * the whole paint for a template, a code and a colour mode. In both, drawThroughQt does the Qt
 * half under the same clip rectangle and hands back a Raster. Pixels outside the clip are compared
 * too, so the two halves need the same grey to start from.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "screen/layout.h"
#include "screen/paint_fixture.h"

namespace orb7 {
namespace {

using namespace test;
using qt::toRaster;
using Draw = std::function<void(Surface&)>;

// Draws through QtSurface onto a grey image clipped to `clip`, as the canvas does on the
// region being repainted. Drawing must leave the painter's pen, brush and clip as it found
// them, or the next step would inherit them; the painter starts with a pen and brush no
// drawing step would choose, so that one left behind shows.
Raster drawThroughQt(int width, int height, const Rect& clip, const Draw& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(kGrey.r, kGrey.g, kGrey.b));
    {
        // The painter lives only in this block, so it has finished with the image before toRaster
        // reads it.
        QPainter painter(&image);
        painter.setClipRect(qt::toQRect(clip));
        painter.setPen(QPen(QColor(1, 2, 3), 3, Qt::DashLine));
        painter.setBrush(QBrush(QColor(4, 5, 6), Qt::Dense4Pattern));
        // Read back from the painter after the setters, so the later checks compare like with
        // like, the clip region included.
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        const QRegion region = painter.clipRegion();
        qt::QtSurface surface(painter);
        draw(surface);
        EXPECT_EQ(painter.pen(), pen) << "a pen stayed set";
        EXPECT_EQ(painter.brush(), brush) << "a brush stayed set";
        EXPECT_EQ(painter.clipRegion(), region) << "the clip changed";
    }
    return toRaster(image);
}

// A size mismatch ends this helper before any pixel is looked up. The fatal assertion leaves only
// this function, not the test that called it.
void expectSamePixels(const Raster& raster, const Raster& qt) {
    ASSERT_EQ(qt.width(), raster.width());
    ASSERT_EQ(qt.height(), raster.height());
    if (const auto p = firstDifference(raster, qt))
        ADD_FAILURE() << "first differing pixel at " << ::testing::PrintToString(*p) << ": Raster "
                      << ::testing::PrintToString(raster.pixel(p->x, p->y)) << ", QtSurface "
                      << ::testing::PrintToString(qt.pixel(p->x, p->y));
}

constexpr Rgb kRed{255, 0, 0};
constexpr int kSize = 90;  // room for the extended frame around code 0
constexpr Rect kAll{0, 0, kSize, kSize};

struct PrimitiveCase {
    const char* name;
    Draw draw;
    Rect clip = kAll;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

// Returns the drawing step without running it. The rectangle is captured by value, so the step can
// be kept in the table and replayed on both surfaces.
Draw outline(Rect r) {
    return [r](Surface& s) { s.outlineRect(r, kBlack, kWhite); };
}
Draw fill(Rect r) {
    return [r](Surface& s) { s.fillRect(r, kRed); };
}
template <std::size_t N>
Draw line(std::array<Point, N> points) {
    return [points](Surface& s) { s.polyline(points, kGreen); };
}

// Right and bottom edges are exclusive: {3, 4, 4, 5} is the single pixel at 3, 4. The empty and
// inside-out cases set no expected picture, only that both surfaces agree on one.
const PrimitiveCase kPrimitives[] = {
    {"Outline1x1", outline({3, 4, 4, 5})},
    {"Outline2x2", outline({3, 4, 5, 6})},
    {"Outline3x1", outline({3, 4, 6, 5})},
    {"Outline21x21", outline({2, 2, 23, 23})},
    {"OutlineEmpty", outline({5, 5, 5, 9})},
    {"OutlineInsideOut", outline({9, 9, 5, 5})},
    {"OutlinePastTheEdge", outline({-3, -2, 6, 7})},
    {"OutlineClipped", outline({10, 20, 31, 41}), {15, 0, 25, 30}},
    {"Fill1x1", fill({7, 7, 8, 8})},
    {"Fill2x2", fill({7, 7, 9, 9})},
    {"Fill7x3", fill({2, 40, 9, 43})},
    {"FillEmpty", fill({7, 7, 7, 20})},
    {"FillClipped", fill({0, 0, kSize, kSize}), {5, 6, 17, 18}},
    {"FrameNormal", line(selectionFrame(0, false))},
    {"FrameExtended", line(selectionFrame(0, true))},
    {"FrameBackwards", line(std::array<Point, 3>{{{30, 70}, {10, 70}, {10, 60}}})},
    {"FrameClipped", line(selectionFrame(0, true)), {0, 55, 70, 70}},
    {"SinglePoint", line(std::array<Point, 1>{{{12, 34}}})},
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, QtSurfaceLightsTheSamePixelsAsRaster) {
    const PrimitiveCase& c = GetParam();
    Raster raster(kSize, kSize, kGrey);
    raster.setClip(c.clip);
    c.draw(raster);
    raster.resetClip();
    const Raster qt = drawThroughQt(kSize, kSize, c.clip, c.draw);
    DumpOnFailure dumpRaster{raster, "raster"}, dumpQt{qt, "qt"};
    expectSamePixels(raster, qt);
}

// The case name becomes part of the test name, so it must be unique in its table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Surface, Primitives, ::testing::ValuesIn(kPrimitives),
                         [](const auto& test) { return std::string(test.param.name); });

struct SceneCase {
    const char* name;
    std::string_view templateName;
    int code;
    bool green;
    bool inverse;
    Rect clip = kWholeWindow;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

const SceneCase kScenes[] = {
    {"NormalBlackWhite", kStandardTemplate, 0x41, false, false},
    {"NormalGreenInverse", kStandardTemplate, 0x41, true, true},
    {"Extended", kExtendedTemplate, 0x0F, false, false},
    {"ExtendedMagnifierRegion", kExtendedTemplate, 0x0F, false, true, kMagnifierRegionExtended},
};

class Scenes : public PaintTest, public ::testing::WithParamInterface<SceneCase> {};

// The whole paint once into the raster the core's tests look at and once through Qt.
TEST_P(Scenes, QtSurfacePaintsTheSamePixelsAsRaster) {
    const SceneCase& c = GetParam();
    mode.green = c.green;
    mode.inverse = c.inverse;
    setColours(mode, desktop);
    load(c.templateName, c.code);
    paintRegion(c.clip);
    // Both paints draw from the fixture's state, so mode, colours and character have to be set
    // before either of them runs.
    const Raster qt = drawThroughQt(kClientWidth, kClientHeight, c.clip, [&](Surface& s) {
        paint(s, c.clip, {image, rows, currentCode, mode});
    });
    DumpOnFailure dumpQt{qt, "qt"};
    expectSamePixels(raster, qt);
}

INSTANTIATE_TEST_SUITE_P(Surface, Scenes, ::testing::ValuesIn(kScenes),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orb7
