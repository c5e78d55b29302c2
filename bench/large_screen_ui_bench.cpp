// The whole drill on a classroom screen: the main window at 1920 × 1080,
// three bands at work, repainted in full (as after it was covered), against
// the same at the drill's own size. Also the change of size itself: every
// control placed anew and the canvas's strokes drawn again.
#include "fakes/TempFolder.h"
#include "reliability/WindowHarness.h"

#include <benchmark/benchmark.h>

namespace mirutana {
namespace {

using testing::TempFolder;
using testing::WindowHarness;

void classroom(WindowHarness &w) {
    for (int band = 1; band <= 3; ++band) {
        w.signIn(band, "ベンチ");
        w.startLevel(band, 3 + band);
        w.type(band, "12.5");
    }
}

void WholeRepaint(benchmark::State &bench) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    classroom(w);
    w.window.resize(QSize(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1))));
    QApplication::processEvents();
    // Every widget painted into a fresh image of the window's size.
    for (auto _ : bench) benchmark::DoNotOptimize(w.window.grab());
    bench.counters["scale"] = w.window.scale();
}
BENCHMARK(WholeRepaint)
    ->Args({1024, 740})
    ->Args({1920, 1080})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void Enlarge(benchmark::State &bench) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    classroom(w);
    bool large = false;
    for (auto _ : bench) {
        large = !large;
        w.window.resize(large ? QSize(1920, 1080) : QSize(1024, 740));
        benchmark::DoNotOptimize(w.window.grab());
    }
}
BENCHMARK(Enlarge)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace mirutana

#include "ui_bench_main.h"
