// One click of a band's check button against one plain repaint of the canvas,
// on the real main window under Qt's offscreen platform.
//
// The check: a right answer is in the answer box, the button is clicked, the
// answer line goes into the record file (and the copy file) in a temporary
// folder, the next problem is drawn and the window repaints what changed.
// The mark's wait runs on timers that end it at once, so the one to two
// seconds of the wait are left out and everything else is in.
//
// The baseline: the whole canvas marked for repainting and repainted, as
// after any handler that refreshes the canvas as a whole.
//
// Both report canvas_px, the canvas pixels repainted per iteration: a check
// should repaint its band's card, not the whole canvas.
#include "drill/Drill.h"
#include "drill/SeededRandom.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"
#include "rules/Windows31J.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/WindowView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

namespace mirutana {
namespace {

using testing::FakeClock;
using testing::FakeTimers;
using testing::TempFolder;

// Adds up the area of the canvas's paint events.
class PaintedArea final : public QObject {
public:
    explicit PaintedArea(QWidget &widget) { widget.installEventFilter(this); }
    long long pixels = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region()) pixels += 1LL * r.width() * r.height();
        return QObject::eventFilter(watched, event);
    }
};

// Everything the window has been asked to paint is painted.
void paintNow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The program as main() puts it together, on real files in a temporary
// folder, with band 1 signed in and working on a level.
class Classroom {
public:
    Classroom(int level, bool copies) : files_(tmp_.prefix() + "data", tmp_.makeFolder("exe").string()), level_(level) {
        const std::string copyFolder = copies ? tmp_.makeFolder("copies").string() + "/" : "";
        TempFolder::writeBytes(
            tmp_.path() / "exe" / "RECDRV.DAT",
            *rules::Windows31J::encode(tmp_.makeFolder("records").string() + "/\r\n" + copyFolder + "\r\n"));
        ui::DrillBinding::bind(window_, drill_);
        window_.place();
        drill_.startUp();
        window_.show();
        paintNow();

        band1().nameBox()->setText("ベンチ");
        band1().setSizeOption(2)->setChecked(true);
        band1().startButton()->click();
        startLevel();
        paintNow();
    }

    // Types the right answer to the current problem; starts the level again
    // first when the next right answer would end the set.
    void prepareRightAnswer() {
        const drill::Band &band = drill_.band(drill::BandNumber(1));
        if (band.problemNumber() >= band.setSize()) startLevel();
        band1().answerBox()->setText(QString::fromStdString(answerText()));
        paintNow();
    }

    void clickCheck() { band1().checkButton()->click(); }

    ui::CanvasWidget &canvas() { return window_.canvas(); }

    int problem() const { return drill_.band(drill::BandNumber(1)).problemNumber(); }

private:
    ui::BandPanel &band1() { return window_.bandPanel(drill::BandNumber(1)); }
    void startLevel() { band1().levelButton(level_)->click(); }

    // The stored answer as the keypad would type it: shortest digits, no
    // exponent, no trailing zero after the point.
    std::string answerText() const {
        const float answer = drill_.band(drill::BandNumber(1)).currentProblem().answer();
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, answer, std::chars_format::fixed);
        if (result.ec != std::errc()) throw std::runtime_error("answer");
        return std::string(text, result.ptr);
    }

    TempFolder tmp_;
    platform::QtFileSystem files_;
    FakeClock clock_;
    FakeTimers timers_{clock_};
    drill::SeededRandom random_{3456};
    ui::MainWindow window_;
    ui::WindowView view_{window_, files_, [] {}};
    drill::Drill drill_{view_, clock_, random_, files_, timers_};
    int level_;
};

void Check(benchmark::State &bench) {
    Classroom room(static_cast<int>(bench.range(0)), bench.range(1) != 0);
    PaintedArea painted(room.canvas());
    long long paintedByChecks = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        room.prepareRightAnswer();
        const int before = room.problem();
        const long long paintedBefore = painted.pixels;
        bench.ResumeTiming();

        room.clickCheck();
        paintNow();

        paintedByChecks += painted.pixels - paintedBefore;

        if (room.problem() != before + 1) {
            bench.SkipWithError("the check did not move on to the next problem");
            break;
        }
    }
    bench.counters["canvas_px"] =
        benchmark::Counter(static_cast<double>(paintedByChecks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Check)
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->ArgNames({"level", "copy"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void CanvasRepaint(benchmark::State &bench) {
    Classroom room(8, false);
    PaintedArea painted(room.canvas());
    for (auto _ : bench) {
        room.canvas().update();
        paintNow();
    }
    bench.counters["canvas_px"] =
        benchmark::Counter(static_cast<double>(painted.pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CanvasRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace mirutana

#include "ui_bench_main.h"
