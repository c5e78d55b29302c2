/*
 * Reads a record file line by line and keeps one set open at a time. A level start opens a set
 * only when its line number was asked for. Answer lines go into the open set through addAttempt. A
 * menu return, a header or the next level start closes it.
 */
#include "figures/SetDetailReader.h"

#include "rules/MistakeClassifier.h"
#include "rules/ProblemOutcome.h"
#include "rules/RecordFileReader.h"
#include "rules/RecordLineReader.h"

namespace mirutana::figures {
namespace {

void addAttempt(SetDetail &set, const rules::RecordLine &line) {
    const std::string problem = line.factor + " X " + line.multiplier;
    // An open problem of the same text takes the further attempt; a settled one, even of the same
    // text, means the problem was asked again and starts a new entry.
    const bool continues = !set.problems.empty() && set.problems.back().outcome == rules::ProblemResult::Open &&
                           set.problems.back().problem == problem;
    if (!continues) {
        set.problems.push_back({});
        set.problems.back().problem = problem;
        set.problems.back().rightAnswer = rules::MistakeClassifier::rightAnswer(line.factor, line.multiplier);
    }
    ProblemDetail &detail = set.problems.back();
    AttemptDetail attempt{line.answer, line.right, line.taken, rules::MistakeKind::Other};
    if (!line.right) attempt.mistake = rules::MistakeClassifier::classify(line.factor, line.multiplier, line.answer);
    detail.attempts.push_back(std::move(attempt));
    // The problem's time is the latest attempt's time since the showing, not a sum of attempts.
    detail.seconds = line.taken;
    // The outcome follows from how many attempts there are and whether the latest one was right.
    detail.outcome = rules::ProblemOutcome::after(static_cast<int>(detail.attempts.size()), line.right);
}

} // namespace

std::map<int, SetDetail> SetDetailReader::read(rules::ByteSource &bytes, const std::set<int> &levelStartLines) {
    std::map<int, SetDetail> sets;
    SetDetail *open = nullptr;
    rules::RecordFileReader reader(bytes);
    rules::RecordFileReader::Line read;
    while (reader.next(read)) {
        // Lines too long to read are passed over without closing the open set.
        if (read.tooLong) continue;
        const rules::RecordLine line = rules::RecordLineReader::read(read.text);
        switch (line.kind) {
        case rules::RecordLineKind::LevelStart:
            open = nullptr;
            if (levelStartLines.contains(read.number)) {
                open = &sets[read.number];
                open->lineNumber = read.number;
                open->level = line.level;
                open->found = true;
            }
            break;
        case rules::RecordLineKind::Answer:
            if (open) addAttempt(*open, line);
            break;
        case rules::RecordLineKind::MenuReturn:
        case rules::RecordLineKind::Header:
            open = nullptr;
            break;
        case rules::RecordLineKind::Unreadable:
            break;
        }
    }
    return sets;
}

} // namespace mirutana::figures
