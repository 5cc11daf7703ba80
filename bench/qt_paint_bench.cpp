// The core's paint through the Qt surface into an offscreen image, as the window's paint
// event runs it, and the whole client widget with its controls.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "bench_window.h"
#include "qt/canvas.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "qt/window.h"
#include "screen/regions.h"

namespace orb7 {
namespace {

// What a paint event does: the erased background, then the core's drawing.
void paintThroughQt(Session& window, QImage& image, const Rect& region) {
    QPainter painter(&image);
    painter.setClipRect(qt::toQRect(region));
    painter.fillRect(qt::toQRect(region), QColor(239, 239, 239));
    qt::QtSurface surface(painter);
    window.paint(surface, region);
}

void qtFullPaint(benchmark::State& state) {
    bench::OpenWindow w(state.range(0) != 0);
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        paintThroughQt(w.window, image, kWholeWindow);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(qtFullPaint)->ArgName("extended")->Arg(0)->Arg(1);

void qtMagnifierRepaint(benchmark::State& state) {
    const bool extended = state.range(0) != 0;
    bench::OpenWindow w(extended);
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    paintThroughQt(w.window, image, kWholeWindow);
    const Rect region = magnifierRegion(extended);
    for (auto _ : state) {
        w.toggleCornerPixel();
        paintThroughQt(w.window, image, region);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(qtMagnifierRepaint)->ArgName("extended")->Arg(0)->Arg(1);

// The real client widget with its labels and buttons, rendered the way the photo takes it.
void qtCanvasRender(benchmark::State& state) {
    qt::Window window(bench::OpenWindow::options(state.range(0) != 0), DialogVariant::Small,
                      "/tmp");
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        window.canvas()->render(&painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(qtCanvasRender)->ArgName("extended")->Arg(0)->Arg(1);

}  // namespace
}  // namespace orb7

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
