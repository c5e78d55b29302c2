#include "drill/AnswerRecording.h"

#include <exception>

namespace mirutana::drill {

AnswerRecording::Outcome AnswerRecording::run(Band &band, BandNumber number) {
    // No line for a problem that takes no answer: the band would refuse it
    // only after the line was written.
    if (band.stage() != Band::Stage::InSet || band.problems().empty() || band.currentProblem().settled()) return {};
    Band::CheckTimes times;
    try {
        times = band.checkTimes(clock_);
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
            const auto record = records_.openRecordFile(band.recordPaths());
            if (!record) continue;
            if (!judged) {
                const std::string typed = view_.answerText(number);
                if (typed.empty()) {
                    view_.showMessage(kEmptyAnswerMessage, DrillView::Buttons::Ok);
                    record->close(); // nothing was written, nothing to lose
                    return {};
                }
                outcome.judgement = AnswerJudgement::of(band.currentProblem(), typed, times.total, times.taken);
                judged = true;
            }
            if (!recordWritten) {
                if (!RecordFiles::writeLine(*record, outcome.judgement.recordLine)) continue;
                recordWritten = true;
                band.recordAttempt(outcome.judgement);
                outcome.written = Written::RecordOnly;
            }
            if (!record->close()) continue;
            if (!records_.appendToCopy(band.recordPaths(), outcome.judgement.recordLine)) continue;
            outcome.written = Written::RecordAndCopy;
            return outcome;
        } catch (const std::exception &) {
            // The open file was closed on the way out; try again.
        }
    }
    return outcome;
}

} // namespace mirutana::drill
