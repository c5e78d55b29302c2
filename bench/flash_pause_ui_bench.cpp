// The mark's wait on the real main window (Qt's offscreen platform) with the
// computer's clock and the bands' real timers, so each mark shows for one to
// two seconds.
//
// MarkWait: the processor time the program uses while a mark shows.
// cpu_percent is the processor time of the whole process as a share of the
// wall time; a wait that spins would show close to 100.
//
// PressDuringAMark: while band 1's mark shows, a press of a digit key in
// band 2 until the window has painted the digit in band 2's answer box. The
// other bands must not wait for a band's mark: one frame (16 ms) at most.
#include "drill/Drill.h"
#include "drill/SeededRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtClock.h"
#include "platform/QtFileSystem.h"
#include "platform/QtSecondTimer.h"
#include "rules/Windows31J.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/ColorButton.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/WindowView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace mirutana {
namespace {

using testing::TempFolder;

void paintNow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The program as main() puts it together, with bands 1 and 2 at work.
class Classroom {
public:
    Classroom() : files_(tmp_.prefix() + "data", tmp_.makeFolder("exe").string()) {
        TempFolder::writeBytes(tmp_.path() / "exe" / "RECDRV.DAT",
                               *rules::Windows31J::encode(tmp_.makeFolder("records").string() + "/\r\n\r\n"));
        ui::DrillBinding::bind(window_, drill_);
        window_.place();
        drill_.startUp();
        window_.show();
        paintNow();
        for (const drill::BandNumber b : {drill::BandNumber(1), drill::BandNumber(2)}) {
            panel(b).nameBox()->setText(b.number() == 1 ? "いち" : "に");
            panel(b).startButton()->click();
            panel(b).levelButton(2)->click();
        }
        paintNow();
    }

    ui::BandPanel &panel(drill::BandNumber b) { return window_.bandPanel(b); }
    bool markShowing() const { return drill_.markShowing(drill::BandNumber(1)); }

    // A wrong answer in band 1: its mark shows and it waits.
    void checkBand1() {
        panel(drill::BandNumber(1)).answerBox()->setText("0");
        panel(drill::BandNumber(1)).checkButton()->click();
        paintNow();
    }
    // Until band 1's mark is gone.
    void waitForTheMark() {
        while (markShowing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    TempFolder tmp_;
    platform::QtFileSystem files_;
    platform::QtClock clock_;
    platform::QtTimerFactory timers_{clock_};
    drill::SeededRandom random_{3456};
    ui::MainWindow window_;
    ui::WindowView view_{window_, files_, [] {}};
    drill::Drill drill_{view_, clock_, random_, files_, timers_};
};

void MarkWait(benchmark::State &bench) {
    Classroom room;
    double wall = 0;
    double processor = 0;
    for (auto _ : bench) {
        room.checkBand1();
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        room.waitForTheMark();
        processor += static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    bench.counters["cpu_percent"] = wall > 0 ? 100.0 * processor / wall : 0.0;
    bench.counters["pause_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MarkWait)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void PressDuringAMark(benchmark::State &bench) {
    Classroom room;
    ui::BandPanel &two = room.panel(drill::BandNumber(2));
    int digit = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        if (!room.markShowing()) room.checkBand1();
        two.answerBox()->clear();
        paintNow();
        digit = (digit + 1) % 10;
        bench.ResumeTiming();

        two.digitKey(digit)->click();
        paintNow();

        if (two.answerBox()->text() != QString::number(digit) || !room.markShowing()) {
            bench.SkipWithError("the press did not show during band 1's mark");
            break;
        }
    }
    room.waitForTheMark();
}
BENCHMARK(PressDuringAMark)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace mirutana

#include "ui_bench_main.h"
