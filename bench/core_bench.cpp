// The core's paint into a Raster, selection and commit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_window.h"
#include "charset/image_file.h"
#include "charset/templates.h"
#include "editor/commit.h"
#include "editor/edit_state.h"
#include "editor/selection.h"
#include "editor/set_file.h"
#include "platform/raster.h"
#include "screen/regions.h"

namespace orb7 {
namespace {

void fullPaint(benchmark::State& state) {
    bench::OpenWindow w(state.range(0) != 0);
    Raster raster(kClientWidth, kClientHeight);
    for (auto _ : state) {
        w.window.paint(raster, kWholeWindow);
        benchmark::DoNotOptimize(raster);
    }
}
BENCHMARK(fullPaint)->ArgName("extended")->Arg(0)->Arg(1);

// A click in the magnifier and the paint of the region it invalidates, alternately setting
// and clearing a pixel so that every paint has work to do.
void magnifierRepaint(benchmark::State& state) {
    const bool extended = state.range(0) != 0;
    bench::OpenWindow w(extended);
    Raster raster(kClientWidth, kClientHeight);
    w.window.paint(raster, kWholeWindow);
    const Rect region = magnifierRegion(extended);
    raster.setClip(region);
    for (auto _ : state) {
        w.toggleCornerPixel();
        w.window.paint(raster, region);
        benchmark::DoNotOptimize(raster);
    }
}
BENCHMARK(magnifierRepaint)->ArgName("extended")->Arg(0)->Arg(1);

void selectCodeBench(benchmark::State& state) {
    test::QuietDesktop desktop;
    CharSetImage image;
    loadTemplate(image, kExtendedTemplate);
    EditState edit;
    loadCurrent(edit, image, desktop);
    int code = 0x41;
    for (auto _ : state) {
        selectCode(edit, image, desktop, code);
        code = code == 0x41 ? 0x42 : 0x41;
        benchmark::DoNotOptimize(edit);
    }
}
BENCHMARK(selectCodeBench)->Name("selectCode");

// Commit of a changed character into a file set: the whole set written beside the file and
// renamed over it.
void commitFileSet(benchmark::State& state) {
    const bool extended = state.range(0) != 0;
    std::string dir = (std::filesystem::temp_directory_path() / "orb7-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    test::QuietDesktop desktop;
    CharSetImage image;
    loadTemplate(image, extended ? kExtendedTemplate : kStandardTemplate);
    const std::string path = dir + "/set.bin";
    if (writeImageFile(image, desktop, path, false) != WriteResult::Written) {
        state.SkipWithError("cannot write the set");
        return;
    }
    image.readOnly = false;
    EditState edit;
    edit.currentCode = 0x41;
    loadCurrent(edit, image, desktop);
    for (auto _ : state) {
        edit.workingRows[0] ^= 0x80;
        if (commit(edit, image, desktop) != CommitResult::Saved) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(commitFileSet)->ArgName("extended")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
}  // namespace orb7

BENCHMARK_MAIN();
