#include "drill/AnswerRecording.h"

#include "drill/SetClock.h"

#include <exception>

namespace mirutana {

AnswerRecording::Outcome AnswerRecording::run(Band &band, BandNumber number) {
    long total = 0;
    long taken = 0;
    try {
        band.elapsed = SetClock::secondsSince(band.startTime, clock_.now());
        total = band.elapsed;
        taken = SetClock::between(band.problemShownAt, band.elapsed);
    } catch (const std::exception &) {
        return {};
    }

    Outcome outcome;
    bool judged = false;
    bool recordWritten = false;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        try {
            // Opened first: with the disk out not even the request for an
            // answer shows.
            const auto record = records_.openRecordFile(band);
            if (!record) continue;
            if (!judged) {
                const std::string typed = view_.answerText(number);
                if (typed.empty()) {
                    view_.showMessage(kEmptyAnswerMessage, DrillView::Buttons::Ok);
                    record->close(); // nothing was written, nothing to lose
                    return {};
                }
                const Problem &problem = band.currentProblem();
                outcome.judgement = AnswerJudgement::of(problem, typed, problem.nextAttemptNumber(), total, taken);
                judged = true;
            }
            if (!recordWritten) {
                if (!RecordFiles::writeLine(*record, outcome.judgement.recordLine)) continue;
                recordWritten = true;
                count(band, outcome.judgement);
                outcome.written = Written::RecordOnly;
            }
            if (!record->close()) continue;
            if (!records_.appendToCopy(band, outcome.judgement.recordLine)) continue;
            outcome.written = Written::RecordAndCopy;
            return outcome;
        } catch (const std::exception &) {
            // The open file was closed on the way out; try again.
        }
    }
    return outcome;
}

void AnswerRecording::count(Band &band, const AnswerJudgement &judgement) {
    Problem &problem = band.currentProblem();
    const Attempt attempt{judgement.typed, judgement.verdict};
    const auto slot = static_cast<std::size_t>(judgement.attemptNumber - 1);
    if (slot < problem.attempts.size())
        problem.attempts[slot] = attempt;
    else
        problem.attempts.push_back(attempt);
    band.previousAnswer = judgement.typed;
    // Once per problem, at its first wrong answer.
    if (judgement.verdict == Verdict::Wrong && !problem.countedWrong) {
        ++band.wrongCount;
        problem.countedWrong = true;
    }
}

} // namespace mirutana
