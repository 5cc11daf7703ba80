#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/startup_qt.h"
#include "qt/whole_scale.h"
#include "qt/window.h"
#include "screen/layout.h"

namespace orb7::qt {
namespace {

TEST(WholeScale, FactorsRoundToWholeNumbers) {
    const struct {
        double factor, whole;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {1.75, 2},
                 {2.0, 2}, {2.5, 3},  {0.5, 1},  {0.75, 1}};
    for (const auto& c : cases) EXPECT_EQ(wholeFactor(c.factor), c.whole) << c.factor;
}

TEST(WholeScale, ScreenListsKeepTheirFormAndTellWhatWasRoundedOff) {
    const struct {
        const char* factors;
        const char* rounded;
        std::vector<std::pair<const char*, double>> rests;
    } cases[] = {
        {"1.25", "1", {{"", 1.25}}},
        {"1.5;2;1.25", "2;2;1", {{"", 0.75}, {"", 1.0}, {"", 1.25}}},
        {"DP-1=1.25;HDMI-1=3", "DP-1=1;HDMI-1=3", {{"DP-1", 1.25}, {"HDMI-1", 1.0}}},
        {"nonsense;1.25;0", "nonsense;1;0", {{"", 1.25}}},  // what Qt skips stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factors);
        const RoundedScreenFactors out = roundScreenFactors(c.factors);
        EXPECT_EQ(out.factors.toStdString(), c.rounded);
        ASSERT_EQ(out.rests.size(), c.rests.size());
        for (std::size_t i = 0; i < c.rests.size(); ++i) {
            EXPECT_EQ(out.rests[i].name.toStdString(), c.rests[i].first);
            EXPECT_DOUBLE_EQ(out.rests[i].rest, c.rests[i].second);
        }
    }
}

// Runs of `ink` pixels along the rows or the columns of `area`.
std::vector<int> runs(const QImage& image, const QRect& area, QRgb ink, bool alongRows) {
    std::vector<int> lengths;
    const int lines = alongRows ? area.height() : area.width();
    const int length = alongRows ? area.width() : area.height();
    for (int i = 0; i < lines; ++i) {
        int run = 0;
        for (int j = 0; j <= length; ++j) {
            const QPoint p = alongRows ? QPoint(area.left() + j, area.top() + i)
                                       : QPoint(area.left() + i, area.top() + j);
            if (j < length && (image.pixel(p) & 0xFFFFFF) == (ink & 0xFFFFFF)) {
                ++run;
            } else if (run > 0) {
                lengths.push_back(run);
                run = 0;
            }
        }
    }
    return lengths;
}

// The device pixels that lie wholly inside a rectangle of the layout.
QRect devicePixels(const Rect& r, double ratio) {
    const int left = static_cast<int>(std::ceil(r.left * ratio));
    const int top = static_cast<int>(std::ceil(r.top * ratio));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::floor(r.right * ratio)) - 1,
                                           static_cast<int>(std::floor(r.bottom * ratio)) - 1));
}

QRgb toQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

std::string lengthsText(const std::vector<int>& lengths) {
    std::string text;
    for (std::size_t i = 0; i < lengths.size() && i < 40; ++i)
        text += std::to_string(lengths[i]) + " ";
    return text;
}

// Every run is a whole number of dots of `dot` device pixels: a dot that covers two pixels
// here and three there shows as a run no such number fits.
void expectWholeDots(const std::vector<int>& lengths, int dot, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(lengths.empty()) << "nothing lit";
    const auto uneven =
        std::count_if(lengths.begin(), lengths.end(), [dot](int n) { return n % dot != 0; });
    EXPECT_EQ(uneven, 0) << "runs of " << lengthsText(lengths);
    EXPECT_EQ(*std::min_element(lengths.begin(), lengths.end()), dot);
}

// Where the frame goes in one direction: centred where it fits, else at the start. The
// window is placed before it has a frame, so its centre may be off by the frame's width.
void expectPlaced(int start, int size, int frameWidth, int areaStart, int areaSize,
                  const char* axis) {
    if (size <= areaSize)
        EXPECT_NEAR(start, areaStart + (areaSize - size) / 2, frameWidth + 1) << axis;
    else
        EXPECT_EQ(start, areaStart) << axis;
}

// Run in a program of its own by the test below, with the screen's scale set as a user
// would set it; the expectations come through the environment.
TEST(ScaleProbe, DISABLED_CanvasLayoutAndPlace) {
    const int dot = qEnvironmentVariableIntValue("ORB7_PROBE_DOT");
    const auto variant = qEnvironmentVariable("ORB7_PROBE_VARIANT") == "Large"
                             ? DialogVariant::Large
                             : DialogVariant::Small;
    ASSERT_GT(dot, 0);

    // As the program's main does it.
    EXPECT_EQ(chooseDialogVariant(desktopFontHeight()), variant) << desktopFontHeight();
    auto window =
        std::make_unique<Window>(parseSwitches(""), chooseDialogVariant(desktopFontHeight()),
                                 QDir::tempPath().toStdString());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize border = frame.size() - window->size();
    expectPlaced(frame.left(), frame.width(), border.width(), area.left(), area.width(), "across");
    expectPlaced(frame.top(), frame.height(), border.height(), area.top(), area.height(), "down");

    const double ratio = window->devicePixelRatioF();
    const Rect frameBox = selectionFrameBounds(window->core().edit().currentCode, false);
    const Rect overview = interiorOf(kOverviewBox);
    // The overview without the rows of cells the selection frame runs through.
    const QRect above =
        devicePixels({overview.left, overview.top, overview.right, frameBox.top - 1}, ratio);
    const QRect below =
        devicePixels({overview.left, frameBox.bottom + 1, overview.right, overview.bottom}, ratio);
    const QRect preview = devicePixels(previewBounds(false), ratio);
    const QRect magnifier = devicePixels(magnifierBounds(false), ratio);

    const struct {
        const char* name;
        int command;
    } schemes[] = {{"black and white", CmdBlackWhite},
                   {"green", CmdGreen},
                   {"green inverse", CmdInverse},
                   {"inverse", CmdBlackWhite}};
    for (const auto& s : schemes) {
        SCOPED_TRACE(s.name);
        window->core().command(s.command);
        const QImage image = window->canvas()->grab().toImage();
        ASSERT_EQ(image.width(), static_cast<int>(std::lround(kClientWidth * ratio)));
        const DisplayMode& mode = window->core().mode();
        const QRgb ink = toQRgb(mode.pixelColour());
        for (const bool alongRows : {true, false}) {
            std::vector<int> lengths = runs(image, above, ink, alongRows);
            const std::vector<int> lower = runs(image, below, ink, alongRows);
            lengths.insert(lengths.end(), lower.begin(), lower.end());
            expectWholeDots(lengths, dot, "overview");
            expectWholeDots(runs(image, preview, ink, alongRows), dot, "preview");
            // Squares of the colour that is not the black of their outlines.
            const Rgb square =
                mode.pixelColour() == kOutline ? mode.backgroundColour() : mode.pixelColour();
            const std::vector<int> squares = runs(image, magnifier, toQRgb(square), alongRows);
            ASSERT_FALSE(squares.empty());
            const auto odd = std::count_if(squares.begin(), squares.end(),
                                           [dot](int n) { return n != 19 * dot / 2; });
            EXPECT_EQ(odd, 0) << "magnifier squares of " << lengthsText(squares);
        }
    }
}

// Enlarged text reaches Qt as Xft.dpi (here the screen's logical dpi) or as one of its
// scale variables. Whatever the scale, every dot of the canvas covers the same whole number
// of screen pixels in every colour scheme, the large layout is chosen for enlarged text, and
// the window lies in the screen's free area: centred where it fits, at its top left where
// it does not (scale 2 on a 1280 x 1024 screen).
TEST(Scale, TheCanvasStaysCrispAndTheWindowWithinReach) {
    const struct {
        const char* name;
        int logicalDpi;
        const char* variable;  // or nullptr
        const char* value;
        const char* variant;
        int dot;  // device pixels of one dot
    } cases[] = {
        {"normal", 96, nullptr, nullptr, "Small", 2},
        {"Xft.dpi 120 (125 %)", 120, nullptr, nullptr, "Large", 2},
        {"Xft.dpi 144 (150 %)", 144, nullptr, nullptr, "Large", 4},
        {"Xft.dpi 192 (200 %)", 192, nullptr, nullptr, "Large", 4},
        {"QT_SCALE_FACTOR 1.25", 96, "QT_SCALE_FACTOR", "1.25", "Large", 2},
        {"QT_SCALE_FACTOR 1.5", 96, "QT_SCALE_FACTOR", "1.5", "Large", 4},
        {"QT_SCALE_FACTOR 2", 96, "QT_SCALE_FACTOR", "2", "Large", 4},
        {"QT_SCREEN_SCALE_FACTORS 1.25", 96, "QT_SCREEN_SCALE_FACTORS", "1.25", "Large", 2},
    };
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString config = dir.filePath(QString::number(c.logicalDpi) + ".json");
        {
            QFile f(config);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
                "width": 1280, "height": 1024, "logicalDpi": %1, "logicalBaseDpi": 96,
                "dpr": 1}]})")
                        .arg(c.logicalDpi)
                        .toUtf8());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"})
            env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        if (c.variable) env.insert(c.variable, c.value);
        env.insert("ORB7_PROBE_DOT", QString::number(c.dot));
        env.insert("ORB7_PROBE_VARIANT", c.variant);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests",
                     "--gtest_filter=ScaleProbe.DISABLED_CanvasLayoutAndPlace"});
        ASSERT_TRUE(probe.waitForFinished(60000));
        const QByteArray output = probe.readAll();
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

}  // namespace
}  // namespace orb7::qt
