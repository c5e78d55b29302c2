#include "problems/BandDisplay.h"

namespace mirutana {

namespace {

// A number in two characters: one leading blank when it has a single digit.
std::string twoCharacterField(int n) {
    std::string digits = std::to_string(n);
    return digits.size() == 1 ? " " + digits : digits;
}

std::string markOf(float resultCode) {
    if (resultCode == BandState::kRightFirst) return "○";
    if (resultCode == BandState::kRightLater) return "△";
    if (resultCode == BandState::kWrongThrice) return "×";
    return "";
}

} // namespace

std::string BandDisplay::scoreLine(int level, int question, const std::string &marks) {
    return "レベル" + twoCharacterField(level) + " (" + twoCharacterField(question) + ")  せいせき：" + marks;
}

void BandDisplay::ShowNextProblem() {
    const int b = state_.CurrentBand;
    const int level = state_.BandLevel.at(b);
    const int off = BandState::bandOffset(b);
    Canvas &canvas = screen_.canvas();

    state_.BandWrongCounted.at(b) = 0;

    // The time for the new problem counts from now.
    timer_.UpdateElapsed();
    state_.BandLastCheckTime.at(b) = state_.BandElapsed.at(b);

    // A fresh white card over the band's previous problem, its score line and
    // the marks flashed beside it.
    canvas.setPenColor(colors::kWhite);
    canvas.setFillColor(colors::kWhite);
    canvas.setFillStyle(Canvas::FillStyle::Solid);
    canvas.roundRect(20, off + 60, 770, off + 260, 30, 30);
    canvas.refresh();

    const int q = state_.problemCounter(b) + 1;
    state_.setProblemCounter(b, q);
    // A new problem starts with an empty record. The level start empties
    // only the first nineteen, so a set prolonged past them would otherwise
    // find the result and attempts of an earlier, longer set here.
    for (int entry = BandState::ResultCode; entry <= BandState::AttemptCount; ++entry)
        state_.problemEntry(b, q, entry) = 0;

    canvas.setTextPosition(30, off + 75);
    // The marks of the recent problems: at most the last nine before this one.
    std::string marks;
    if (q > 1) {
        const int first = q > 10 ? q - 9 : 1;
        for (int i = first; i <= q; ++i) marks += markOf(state_.problemEntry(b, i, BandState::ResultCode));
    }
    canvas.setPenColor(colors::kBlack);
    canvas.drawText(scoreLine(level, q, marks));

    const std::string problem = generator_.GenerateProblem();

    canvas.setFillStyle(Canvas::FillStyle::Transparent);
    state_.ProblemPrompt = "次の計算をしましょう。";
    canvas.setTextPosition(80, off + 120);
    canvas.setPenColor(colors::kBlack);
    canvas.drawText(state_.ProblemPrompt);

    canvas.setTextPosition(150, off + 160);
    canvas.drawText(problem);

    state_.BandProblemText.at(b) = problem + " ";

    const int width = canvas.textWidth(problem);
    screen_.moveAnswerBox(b, width + 160, off + 155);
    screen_.setAnswerBackground(b, colors::kAnswerPink);
    screen_.setAnswerText(b, "");
}

} // namespace mirutana
