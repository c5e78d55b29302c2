// The processor time that the mark's flash uses while the whole program
// waits: the real flash on the real main window (Qt's offscreen platform),
// with the computer's clock, so each flash pauses for one to two seconds.
// cpu_percent is the processor time of the whole process as a share of the
// wall time; a pause that spins would show close to 100.
#include "checking/FlashMark.h"
#include "platform/qt/QtClock.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace mirutana {
namespace {

void FlashPause(benchmark::State &bench) {
    Form1 form;
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    QtClock clock;
    FlashMark flash(form.screen(), clock);
    Canvas &canvas = form.screen().canvas();

    double wall = 0;
    double processor = 0;
    for (auto _ : bench) {
        // A red mark beside band 1's problem, as the check draws it.
        canvas.setTextPosition(FlashMark::kMarkLeft, FlashMark::kMarkTop);
        canvas.setPenColor({255, 0, 0});
        canvas.drawText("○");

        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        flash.run(1);
        processor += static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    bench.counters["cpu_percent"] = wall > 0 ? 100.0 * processor / wall : 0.0;
    bench.counters["pause_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FlashPause)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace mirutana

#include "ui_bench_main.h"
