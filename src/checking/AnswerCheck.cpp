#include "checking/AnswerCheck.h"

#include "checking/AnswerJudge.h"
#include "records/RecordLines.h"

#include <algorithm>
#include <exception>

namespace mirutana {

void AnswerCheck::check(int index) {
    const int band = index + 1;
    state_.CurrentBand = static_cast<std::int16_t>(band);

    Attempt attempt;
    attempt.band = band;
    try {
        timer_.UpdateElapsed();
        attempt.total = state_.BandElapsed.at(band);
        attempt.taken = static_cast<long>(state_.BandElapsed.at(band)) - state_.BandLastCheckTime.at(band);
    } catch (const std::exception &) {
        return;
    }

    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        try {
            if (runPass(attempt)) return;
        } catch (const std::exception &) {
            // The open files were closed on the way out; try again.
        }
    }
    giveUp(attempt);
}

bool AnswerCheck::runPass(Attempt &a) {
    const int band = a.band;
    // Opened now and kept open to the end of the check; closed without a
    // check when the pass fails.
    const auto record = records_.openRecordFile(band);
    if (!record) return false;

    if (!a.judged) {
        const std::string answer = screen_.answerText(band);
        if (answer.empty()) {
            screen_.showMessage(kEmptyAnswerMessage, MainScreen::Buttons::Ok);
            record->close(); // nothing was written, nothing to lose
            return true;
        }
        judge(a, answer);
    }

    const int top = BandState::bandOffset(band) + FlashMark::kMarkTop;
    Canvas &canvas = screen_.canvas();
    canvas.setTextPosition(FlashMark::kMarkLeft, top);
    canvas.setPenColor(colors::kRed);

    if (!a.recordLineWritten) {
        if (!RecordFiles::writeLine(*record, a.line)) return false;
        a.recordLineWritten = true;
    }
    if (!a.copyLineWritten) {
        if (!records_.appendToCopy(band, a.line)) return false;
        a.copyLineWritten = true;
    }
    if (!a.markDrawn) {
        canvas.drawText(a.right ? "○" : "×");
        a.markDrawn = true;
    }

    if (a.right) {
        if (!a.flashed) {
            flash_.run(band);
            a.flashed = true;
        }
        state_.problemEntry(band, a.question, BandState::ResultCode) =
            a.number == 1 ? BandState::kRightFirst : BandState::kRightLater;
        storeOutcome(a);
        if (a.question < state_.BandQuestionCount.at(band)) {
            // A retry after the next problem was drawn must not draw another.
            if (!a.movedOn && state_.problemCounter(band) == a.question) display_.ShowNextProblem();
            a.movedOn = true;
            return record->close();
        }
        if (!record->close()) return false;
        if (!a.movedOn) {
            a.movedOn = true;
            result_.ShowSetResult();
        }
        return true;
    }

    countWrong(a);
    if (!a.flashed) {
        flash_.run(band);
        a.flashed = true;
    }
    storeOutcome(a);
    if (!a.movedOn) screen_.setAnswerText(band, "");
    if (a.number == 3) {
        state_.problemEntry(band, a.question, BandState::ResultCode) = BandState::kWrongThrice;
        if (a.question >= BandState::kMaxProblem) {
            // A set prolonged by third wrong answers has reached the last
            // problem the band's table can hold: it ends here as if its last
            // problem had been answered, rather than run out of the table.
            if (!record->close()) return false;
            if (!a.movedOn) {
                a.movedOn = true;
                result_.ShowSetResult();
            }
            return true;
        }
        // No comparison with the set size here: a third wrong answer to the
        // last problem of the set brings one more problem.
        if (!a.movedOn && state_.problemCounter(band) == a.question) display_.ShowNextProblem();
        a.movedOn = true;
    }
    return record->close();
}

void AnswerCheck::judge(Attempt &a, const std::string &answer) {
    const int band = a.band;
    const int question = state_.problemCounter(band);
    float &attempts = state_.problemEntry(band, question, BandState::AttemptCount);
    // A problem has room for three outcomes; a check after a third attempt
    // that was given up takes the third attempt again.
    const int number = std::min(static_cast<int>(attempts) + 1, 3);
    const bool right = AnswerJudge::isRight(answer, state_.problemEntry(band, question, BandState::Answer));
    std::string line = RecordLines::AnswerLine(state_.BandProblemText.at(band), answer, right, a.total, a.taken);
    std::string &previous = state_.BandPrevAnswer.at(band);

    // Everything above may fail; from here on nothing can.
    a.attemptsBefore = attempts;
    a.previousBefore = previous;
    attempts = static_cast<float>(number);
    previous = answer;
    a.answer = answer;
    a.line = std::move(line);
    a.right = right;
    a.question = question;
    a.number = number;
    a.judged = true;
}

void AnswerCheck::countWrong(Attempt &a) {
    if (a.wrongCounted) return;
    // Once per problem, at its first wrong answer.
    if (state_.BandWrongCounted.at(a.band) == 0) {
        ++state_.BandWrongCount.at(a.band);
        state_.BandWrongCounted.at(a.band) = 1;
    }
    a.wrongCounted = true;
}

void AnswerCheck::storeOutcome(const Attempt &a) {
    state_.problemEntry(a.band, a.question, BandState::FirstAttempt + a.number - 1) =
        a.right ? BandState::kAttemptRight : BandState::kAttemptWrong;
}

void AnswerCheck::giveUp(Attempt &a) {
    if (!a.judged || a.movedOn) return;
    try {
        if (a.recordLineWritten) {
            storeOutcome(a);
            if (!a.right) countWrong(a);
        } else {
            state_.problemEntry(a.band, a.question, BandState::AttemptCount) = a.attemptsBefore;
            state_.BandPrevAnswer.at(a.band) = a.previousBefore;
        }
    } catch (const std::exception &) {}
}

} // namespace mirutana
