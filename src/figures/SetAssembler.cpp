#include "figures/SetAssembler.h"

#include "figures/ProblemGrouper.h"
#include "figures/SetChain.h"
#include "rules/ProblemOutcome.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace mirutana::figures {
namespace {

constexpr int kDay = 24 * 3600;

int clockDifference(int a, int b) { return SetChain::clockDifference(a, b); }

bool sameProblem(const AnswerAttempt &a, const AnswerAttempt &b) { return a.problem == b.problem; }

// How well an answer line continues a set: the order of attempts first.
int continuity(const PracticeSet &set, const AnswerAttempt &line) {
    int score = line.fits(set.level) ? 50 : -50;
    if (set.answers.empty()) return score + 10;
    const AnswerAttempt &last = set.answers.back();
    int attempts = 0;
    for (auto it = set.answers.rbegin(); it != set.answers.rend() && sameProblem(*it, last); ++it) ++attempts;
    const bool stillOpen = rules::ProblemOutcome::after(attempts, last.right) == rules::ProblemResult::Open;
    const bool same = sameProblem(last, line);
    // A second or third attempt must follow its problem; a new problem
    // only follows a settled one.
    if (stillOpen) {
        score += same ? 100 : -100;
    } else {
        score += same ? -100 : 10;
    }
    if (line.total < last.total) score -= 100;
    return score;
}

// Lines are written in the order of time: a reading that puts a line
// before the previous one by more than the rounding of the clock read one of
// them wrong. Seconds back within the rounding are its cost.
int secondsBack(int lastEstimate, int seconds) {
    return lastEstimate < 0 ? 0 : std::max(0, -clockDifference(lastEstimate, seconds));
}
constexpr int kRoundingBack = 2;

} // namespace

SetAssembler::SetAssembler(std::string pupil, std::string className, std::string path, bool fromCopy, SetDating dating)
    : pupil_(std::move(pupil)), className_(std::move(className)), path_(std::move(path)), fromCopy_(fromCopy),
      dating_(dating), readings_(1) {}

void SetAssembler::add(const NumberedLine &numbered) {
    switch (numbered.kind) {
    case rules::RecordLineKind::LevelStart:
        for (Reading &reading : readings_) start(reading, numbered);
        break;
    case rules::RecordLineKind::Answer:
        branch([&](const Reading &reading) { return answerChoices(reading, numbered.answer); },
               [&](Reading &reading, const Choice &choice) { answer(reading, numbered.answer, choice); });
        break;
    case rules::RecordLineKind::MenuReturn:
        branch([&](const Reading &reading) { return returnChoices(reading, numbered); },
               [&](Reading &reading, const Choice &choice) { menuReturn(reading, numbered, choice); });
        break;
    case rules::RecordLineKind::Header:
    case rules::RecordLineKind::Unreadable:
        for (Reading &reading : readings_) reading.lastRightAnswerSet = kNone;
        break;
    }
    settle();
}

template <typename Choose, typename Take> void SetAssembler::branch(Choose choose, Take take) {
    struct Branch {
        std::size_t reading;
        Choice choice;
        int breaks, cost;
    };
    std::vector<Branch> branches;
    for (std::size_t r = 0; r < readings_.size(); ++r) {
        const Choices choices = choose(readings_[r]);
        if (choices.size() == 1 && readings_.size() == 1) {
            take(readings_[r], choices.front());
            return;
        }
        for (const Choice &choice : choices)
            branches.push_back(
                {r, choice, readings_[r].breaks + (choice.breaks ? 1 : 0), readings_[r].cost + choice.cost});
    }
    // Only the best few are made: no line copies more than a few readings.
    std::stable_sort(branches.begin(), branches.end(), [](const Branch &a, const Branch &b) {
        return std::tie(a.breaks, a.cost) < std::tie(b.breaks, b.cost);
    });
    if (branches.size() > kReadingsMax) branches.resize(kReadingsMax);
    // A reading is moved into its last branch, copied into the others.
    std::vector<std::size_t> uses(readings_.size(), 0);
    for (const Branch &branch : branches) ++uses[branch.reading];
    std::vector<Reading> next;
    next.reserve(branches.size());
    for (const Branch &branch : branches) {
        next.push_back(--uses[branch.reading] > 0 ? readings_[branch.reading] : std::move(readings_[branch.reading]));
        Reading &reading = next.back();
        reading.breaks = branch.breaks;
        reading.cost = branch.cost;
        take(reading, branch.choice);
    }
    readings_ = std::move(next);
}

void SetAssembler::settle() {
    if (readings_.size() > 1) {
        std::stable_sort(readings_.begin(), readings_.end(), [](const Reading &a, const Reading &b) {
            return std::tie(a.breaks, a.cost) < std::tie(b.breaks, b.cost);
        });
        // Readings that hold the same open sets go on alike: the better one is enough.
        const auto alike = [](const Reading &a, const Reading &b) {
            if (a.lastRightAnswerSet != b.lastRightAnswerSet || a.lastEstimate != b.lastEstimate ||
                a.sideBySide != b.sideBySide || a.open.size() != b.open.size())
                return false;
            for (std::size_t i = 0; i < a.open.size(); ++i) {
                const PracticeSet &x = a.open[i], &y = b.open[i];
                if (x.lineNumber != y.lineNumber || x.answers.size() != y.answers.size() ||
                    (!x.answers.empty() && x.answers.back().text != y.answers.back().text))
                    return false;
            }
            return true;
        };
        std::vector<Reading> kept;
        for (Reading &reading : readings_)
            if (kept.size() < kReadingsMax &&
                std::none_of(kept.begin(), kept.end(), [&](const Reading &k) { return alike(k, reading); }))
                kept.push_back(std::move(reading));
        readings_ = std::move(kept);
        if (readings_.size() > 1 && ++undecided_ > kUndecidedLinesMax)
            readings_.erase(readings_.begin() + 1, readings_.end());
    }
    if (readings_.size() == 1) {
        undecided_ = 0;
        commit(readings_.front());
    }
}

void SetAssembler::commit(Reading &reading) {
    for (PracticeSet &set : reading.closed) {
        done_.push_back(std::move(set));
        if (kept_ > 0 && done_.size() >= 2 * kept_) spillOldest();
    }
    reading.closed.clear();
    outside_ += reading.outside;
    reading.outside = 0;
    reading.breaks = 0;
    reading.cost = 0;
}

void SetAssembler::start(Reading &reading, const NumberedLine &numbered) {
    if (secondsBack(reading.lastEstimate, numbered.seconds) > kRoundingBack) ++reading.breaks;
    PracticeSet set;
    set.pupil = pupil_;
    set.className = className_;
    set.sourcePath = path_;
    set.fromCopy = fromCopy_;
    set.level = numbered.level;
    set.startSeconds = numbered.seconds;
    set.date = dating_.dateOf(numbered.seconds);
    set.lineNumber = numbered.number;
    if (reading.open.size() >= kOpenSetsMax) close(reading, 0, false);
    reading.open.push_back(std::move(set));
    if (reading.open.size() > 1) reading.sideBySide = true;
    reading.lastEstimate = numbered.seconds;
    reading.lastRightAnswerSet = kNone;
}

SetAssembler::Choices SetAssembler::answerChoices(const Reading &reading, const AnswerAttempt &line) const {
    if (reading.open.empty()) return Choice{kOutside, 0, true};
    if (reading.open.size() == 1 && !fromCopy_ && readings_.size() == 1) return Choice{0, 0, false};
    // The sets whose times the line continues; ties go to the set started last.
    Choices choices;
    for (std::size_t i = reading.open.size(); i-- > 0;) {
        const PracticeSet &set = reading.open[i];
        const auto slack = SetChain::answerSlack(set, line);
        const int back = secondsBack(reading.lastEstimate, static_cast<int>((set.startSeconds + line.total) % kDay));
        if (slack && back <= kRoundingBack) choices.add({static_cast<int>(i), *slack + back, false});
    }
    if (!choices.empty()) return choices;

    // Against every set's times (a damaged or hand-made file): the set it fits best.
    std::size_t best = 0;
    if (reading.open.size() > 1 || fromCopy_) {
        // Ties go to the set started last.
        std::tuple<bool, int, int> bestKey{};
        for (std::size_t i = 0; i < reading.open.size(); ++i) {
            const PracticeSet &set = reading.open[i];
            const int estimate = static_cast<int>((set.startSeconds + line.total) % kDay);
            const int gap = reading.lastEstimate < 0 ? 0 : clockDifference(reading.lastEstimate, estimate);
            // Lines are written in the order of time: a set whose running time
            // puts this line before the previous one (by more than the
            // rounding of the clock) is no owner at all.
            const std::tuple<bool, int, int> key{gap >= -2, continuity(set, line), -std::abs(gap)};
            if (i == 0 || key >= bestKey) {
                bestKey = key;
                best = i;
            }
        }
    }
    // A copy file begins where a sign-in replaced it, so the answers of a
    // set another band had started before that come without their level
    // start: an answer of no open set's level is one of them.
    if (fromCopy_ && !line.fits(reading.open[best].level)) return Choice{kOutside, 0, true};
    return Choice{static_cast<int>(best), 0, true};
}

void SetAssembler::answer(Reading &reading, const AnswerAttempt &line, const Choice &choice) {
    if (choice.set == kOutside) {
        ++reading.outside;
        reading.lastRightAnswerSet = line.right ? kOutside : kNone;
        return;
    }
    const auto index = static_cast<std::size_t>(choice.set);
    PracticeSet &set = reading.open[index];
    set.answers.push_back(line);
    reading.lastEstimate = static_cast<int>((set.startSeconds + line.total) % kDay);
    reading.lastRightAnswerSet = line.right ? choice.set : kNone;
    // No set of the drill runs this long: the rest of a damaged file's
    // answers are outside sets, not a set that fills memory.
    if (set.answers.size() >= kAnswersMax) {
        close(reading, index, false);
        reading.lastRightAnswerSet = kNone;
    }
}

SetAssembler::Choices SetAssembler::returnChoices(const Reading &reading, const NumberedLine &numbered) const {
    // Without an open set a level start failed to write, or the set began
    // before the file did.
    if (reading.open.empty() || reading.lastRightAnswerSet == kOutside) return Choice{kOutside, 0, false};
    // Alone, a set takes the return; otherwise the return right after a
    // right answer is that answer's set's, or else the set started last's.
    const int usual =
        reading.lastRightAnswerSet >= 0 ? reading.lastRightAnswerSet : static_cast<int>(reading.open.size()) - 1;
    if (reading.open.size() == 1 && readings_.size() == 1) return Choice{usual, 0, false};
    // Side by side, the sets whose last line the return follows; the usual one first.
    Choices choices;
    const auto consider = [&](int i) {
        if (const auto cost = SetChain::returnCost(reading.open[static_cast<std::size_t>(i)], numbered.seconds))
            choices.add({i, *cost, false});
    };
    consider(usual);
    for (int i = static_cast<int>(reading.open.size()); i-- > 0;)
        if (i != usual) consider(i);
    if (choices.empty()) return Choice{usual, 0, true};
    return choices;
}

void SetAssembler::menuReturn(Reading &reading, const NumberedLine &numbered, const Choice &choice) {
    if (secondsBack(reading.lastEstimate, numbered.seconds) > kRoundingBack) ++reading.breaks;
    if (choice.set == kOutside) {
        reading.lastRightAnswerSet = kNone;
        return;
    }
    // At the end of a set the return follows its last, right answer, and the
    // set's problems are ones the drill ends a set with; otherwise a band's
    // menu button ended its set, which then was cut short. Alone, a set's
    // return comes right after that answer; once sets ran side by side,
    // another band's lines may come between, its return among them.
    const auto index = static_cast<std::size_t>(choice.set);
    PracticeSet &set = reading.open[index];
    const bool afterRight = reading.sideBySide ? !set.answers.empty() && set.answers.back().right
                                               : reading.lastRightAnswerSet == choice.set;
    set.ended = true;
    close(reading, index, afterRight && ProblemGrouper::endsASet(ProblemGrouper::group(set)));
    reading.lastEstimate = numbered.seconds;
    reading.lastRightAnswerSet = kNone;
}

void SetAssembler::close(Reading &reading, std::size_t index, bool finished) {
    PracticeSet &set = reading.open[index];
    set.finished = finished;
    set.answers.shrink_to_fit(); // a year of sets stays in memory
    reading.closed.push_back(std::move(set));
    reading.open.erase(reading.open.begin() + static_cast<std::ptrdiff_t>(index));
    if (reading.open.empty()) reading.sideBySide = false;
}

void SetAssembler::spillOver(std::size_t kept, std::function<void(PracticeSet &&)> spill) {
    kept_ = kept;
    spill_ = std::move(spill);
}

void SetAssembler::spillOldest() {
    std::sort(done_.begin(), done_.end(),
              [](const PracticeSet &a, const PracticeSet &b) { return a.lineNumber < b.lineNumber; });
    while (done_.size() > kept_) {
        spill_(std::move(done_.front()));
        done_.pop_front();
    }
}

std::deque<PracticeSet> SetAssembler::finish() {
    // The best reading of the lines, its sets still open cut short.
    readings_.erase(readings_.begin() + 1, readings_.end());
    Reading &reading = readings_.front();
    while (!reading.open.empty()) close(reading, 0, false);
    commit(reading);
    std::sort(done_.begin(), done_.end(),
              [](const PracticeSet &a, const PracticeSet &b) { return a.lineNumber < b.lineNumber; });
    return std::move(done_);
}

} // namespace mirutana::figures
