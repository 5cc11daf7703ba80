#include "screen/paint.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "screen/paint_fixture.h"

namespace orb7 {
namespace {

using namespace test;

// Code 41h 'A' of the standard set sits in column 1, row 4: cell origin (80, 178). Its
// row 0 is 1Ch (dots 3 to 5 lit), row 1 is 22h (dots 2 and 6), row 7 is empty.
constexpr int kCodeA = 0x41;

struct SchemeCase {
    const char* name;
    bool green;
    bool inverse;
    Rgb pixel;
    Rgb background;
};
// Test names and failure messages show the case by its name.
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class Schemes : public PaintTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(Schemes, DrawEveryElementInItsColours) {
    const SchemeCase& c = GetParam();
    mode.green = c.green;
    mode.inverse = c.inverse;
    setColours(mode, desktop);
    load(kStandardTemplate, kCodeA);
    paintAll();

    // Overview box: black outline on its outermost pixels, right and bottom exclusive.
    for (Point p : {Point{55, 40}, Point{384, 40}, Point{55, 308}, Point{384, 308}, Point{200, 40},
                    Point{55, 200}})
        EXPECT_EQ(at(p), kBlack) << "box outline at " << p.x << ", " << p.y;
    EXPECT_EQ(at({56, 41}), c.background);
    EXPECT_EQ(at({383, 307}), c.background);
    for (Point p : {Point{54, 40}, Point{385, 308}, Point{55, 309}, Point{55, 39}})
        EXPECT_EQ(at(p), kGrey) << "outside the box at " << p.x << ", " << p.y;

    // Code 41h in the overview.
    expectBlock({88, 178}, c.pixel);       // row 0, bit 4
    expectBlock({86, 180}, c.pixel);       // row 1, bit 5
    expectBlock({82, 178}, c.background);  // row 0, bit 7
    expectBlock({90, 192}, c.background);  // row 7

    // Magnifier, row 0 of 41h: square 0 empty, square 3 lit; outlines black and shared.
    for (Point p : {Point{450, 40}, Point{468, 58}}) EXPECT_EQ(at(p), c.background);
    for (Point p : {Point{510, 40}, Point{528, 58}}) EXPECT_EQ(at(p), c.pixel);
    for (Point p : {Point{449, 39}, Point{469, 50}, Point{509, 50}, Point{529, 50}, Point{519, 39},
                    Point{519, 59}, Point{609, 199}})
        EXPECT_EQ(at(p), kBlack) << "square outline at " << p.x << ", " << p.y;
    EXPECT_EQ(at({610, 199}), kGrey);
    EXPECT_EQ(at({609, 200}), kGrey);

    // Preview: dot 3 of row 0 lit, dot 0 not, row 7 empty.
    expectBlock({689, 50}, c.pixel);
    expectBlock({683, 50}, c.background);
    expectBlock({697, 64}, c.background);

    // Selection frame around 41h.
    for (Point p : {Point{81, 177}, Point{98, 177}, Point{98, 194}, Point{81, 194}})
        EXPECT_EQ(at(p), c.pixel) << "frame corner at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Paint, Schemes,
    ::testing::Values(SchemeCase{"BlackWhite", false, false, kWhite, kBlack},
                      SchemeCase{"BlackWhiteInverse", false, true, kBlack, kWhite},
                      SchemeCase{"Green", true, false, kGreen, kDarkGreen},
                      SchemeCase{"GreenInverse", true, true, kDarkGreen, kGreen}),
    [](const auto& p) { return std::string(p.param.name); });

// In the green scheme every colour is distinct, so inverse must map the whole picture.
TEST_F(PaintTest, InverseSwapsPixelAndBackgroundAndTogglingBackRestores) {
    mode.green = true;
    setColours(mode, desktop);
    load(kStandardTemplate, kCodeA);
    paintAll();
    const Raster plain = raster;
    DumpOnFailure keepPlain{plain, "plain"};
    ASSERT_EQ(plain.pixel(88, 178), kGreen);

    mode.inverse = true;
    raster = freshRaster();
    paintAll();
    int mismatches = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            Rgb expected = plain.pixel(x, y);
            if (expected == kGreen)
                expected = kDarkGreen;
            else if (expected == kDarkGreen)
                expected = kGreen;
            if (raster.pixel(x, y) != expected && mismatches++ == 0)
                ADD_FAILURE() << "first mismatch at " << x << ", " << y;
        }
    EXPECT_EQ(mismatches, 0);

    mode.inverse = false;
    raster = freshRaster();
    paintAll();
    EXPECT_EQ(firstDifference(raster, plain), std::nullopt);
}

struct RowsCase {
    const char* name;
    std::string_view templateName;
    int magnifierRows;
    int glyphHeight;  // overview and preview
    int frameHeight;
};
// Test names and failure messages show the case by its name.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class Rows : public PaintTest, public ::testing::WithParamInterface<RowsCase> {};

// Code 0Eh is filled in the image for all 14 rows and the working rows of the current
// code 0Fh are all set: what shows beyond row 7 depends on the kind of set alone.
TEST_P(Rows, FollowTheKindOfSet) {
    const RowsCase& c = GetParam();
    load(c.templateName, 0x0F);
    for (int row = 0; row < kMaxRows; ++row) image.buffer[rowOffset(0x0E, row)] = 0xFF;
    rows.fill(0xFF);
    paintAll();

    for (int i = 0; i < kMaxRows + 1; ++i)
        EXPECT_EQ(at({455, 45 + 20 * i}), i < c.magnifierRows ? kWhite : kGrey)
            << "magnifier row " << i;
    EXPECT_EQ(at({449, 39 + 20 * c.magnifierRows}), kBlack);
    EXPECT_EQ(at({449, 40 + 20 * c.magnifierRows}), kGrey);

    EXPECT_EQ(runLength(raster, {683, 50}, 0, 1, kWhite), c.glyphHeight);
    EXPECT_EQ(runLength(raster, {683, 50}, 1, 0, kWhite), 16);
    EXPECT_EQ(at({683, 50 + c.glyphHeight}), kGrey);

    // Code 0Eh: cell origin (340, 50).
    EXPECT_EQ(runLength(raster, {342, 50}, 0, 1, kWhite), c.glyphHeight);
    EXPECT_EQ(runLength(raster, {342, 50}, 1, 0, kWhite), 16);
    EXPECT_EQ(at({342, 50 + c.glyphHeight}), kBlack);

    // Frame around 0Fh: from (361, 49); its left line is clear of the glyph.
    EXPECT_EQ(at({361, 48}), kBlack);
    EXPECT_EQ(runLength(raster, {361, 49}, 0, 1, kWhite), c.frameHeight);
    EXPECT_EQ(runLength(raster, {361, 49}, 1, 0, kWhite), 18);
}

INSTANTIATE_TEST_SUITE_P(Paint, Rows,
                         ::testing::Values(RowsCase{"Normal", kStandardTemplate, 8, 16, 18},
                                           RowsCase{"Extended", kExtendedTemplate, 14, 28, 29}),
                         [](const auto& p) { return std::string(p.param.name); });

// In every scheme the frame is drawn in the pixel colour and the photo leaves the
// background there; a frame drawn in black would hide on the plain scheme alone.
TEST_F(PaintTest, FrameMarksTheCurrentCodeExceptDuringAPhoto) {
    const struct {
        const char* name;
        bool green, inverse;
        Rgb pixel, background;
    } schemes[] = {
        {"plain", false, false, kWhite, kBlack},
        {"inverse", false, true, kBlack, kWhite},
        {"green inverse", true, true, kDarkGreen, kGreen},
    };
    load(kStandardTemplate, kCodeA);
    const Point frame[] = {{81, 177}, {98, 177}, {98, 194}, {81, 194},
                           {90, 177}, {98, 185}, {90, 194}, {81, 185}};
    for (const auto& scheme : schemes) {
        mode.green = scheme.green;
        mode.inverse = scheme.inverse;
        setColours(mode, desktop);
        for (bool photo : {false, true}) {
            SCOPED_TRACE(std::string(scheme.name) + (photo ? ", photo" : ""));
            mode.photo = photo;
            paintAll();
            for (Point p : frame)
                EXPECT_EQ(at(p), photo ? scheme.background : scheme.pixel)
                    << "frame at " << p.x << ", " << p.y;
            EXPECT_EQ(at({61, 145}), scheme.background);  // where the frame of 30h would be
            EXPECT_EQ(at({82, 178}), scheme.background);  // inside the frame, an unlit dot
        }
    }
}

// Skipping elements outside the painted region must not change a single pixel.
TEST_F(PaintTest, ClippedPaintEqualsTheFullPictureInsideTheRegion) {
    struct SetCase {
        std::string_view name;
        int code;
    };
    const SetCase sets[] = {{kStandardTemplate, kCodeA}, {kExtendedTemplate, 0x0F}};
    const Rect clips[] = {
        kOverviewRegion,       magnifierRegion(false),
        magnifierRegion(true), {683, 50, 699, 78},  // preview
        {698, 77, 699, 78},                         // last preview pixel of the extended set
        {81, 177, 82, 178},                         // frame corners of 41h
        {98, 194, 99, 195},    {361, 49, 362, 50},  // frame corners of 0Fh, normal and extended
        {378, 66, 379, 67},    {378, 77, 379, 78},
        {384, 308, 385, 309},                   // last pixel of the overview box
        {609, 199, 610, 200},                   // last magnifier pixel, normal and extended
        {609, 319, 610, 320},  {0, 0, 55, 40},  // nothing drawn here
        {385, 0, 449, 390},    {0, 0, 780, 45},
    };
    for (const SetCase& s : sets) {
        load(s.name, s.code);
        rows[1] ^= 0x81;  // magnifier differs from the overview
        paintAll();
        const Raster full = raster;
        DumpOnFailure keepFull{full, "full"};
        for (const Rect& clip : clips) {
            SCOPED_TRACE(::testing::PrintToString(clip) + " in " + std::string(s.name));
            raster = freshRaster();
            paintRegion(clip);
            Raster expected = freshRaster();
            for (int y = clip.top; y < clip.bottom; ++y)
                for (int x = clip.left; x < clip.right; ++x)
                    expected.setPixel(x, y, full.pixel(x, y));
            EXPECT_EQ(firstDifference(raster, expected), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace orb7
