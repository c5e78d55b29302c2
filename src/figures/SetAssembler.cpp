#include "figures/SetAssembler.h"

#include "figures/ProblemGrouper.h"
#include "rules/ProblemOutcome.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace mirutana::summary {
namespace {

constexpr int kDay = 24 * 3600;

// b − a on the clock face of a day, in (−12 h, 12 h].
int clockDifference(int a, int b) {
    int d = ((b - a) % kDay + kDay) % kDay;
    return d > kDay / 2 ? d - kDay : d;
}

bool sameProblem(const AnswerAttempt &a, const AnswerAttempt &b) { return a.problem == b.problem; }

// How well an answer line continues a set: the order of attempts first.
int continuity(const PracticeSet &set, const AnswerAttempt &line) {
    int score = line.fits(set.level) ? 50 : -50;
    if (set.answers.empty()) return score + 10;
    const AnswerAttempt &last = set.answers.back();
    int attempts = 0;
    for (auto it = set.answers.rbegin(); it != set.answers.rend() && sameProblem(*it, last); ++it) ++attempts;
    const bool stillOpen = ProblemOutcome::after(attempts, last.right) == ProblemResult::Open;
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

} // namespace

SetAssembler::SetAssembler(std::string pupil, std::string className, std::string path, bool fromCopy, SetDating dating)
    : pupil_(std::move(pupil)), className_(std::move(className)), path_(std::move(path)), fromCopy_(fromCopy),
      dating_(dating) {}

void SetAssembler::add(const NumberedLine &numbered) {
    switch (numbered.kind) {
    case RecordLineKind::LevelStart:
        start(numbered);
        break;
    case RecordLineKind::Answer:
        answer(numbered);
        return; // keeps lastRightAnswerSet_ as answer() left it
    case RecordLineKind::MenuReturn:
        menuReturn(numbered);
        break;
    case RecordLineKind::Header:
    case RecordLineKind::Unreadable:
        break;
    }
    lastRightAnswerSet_ = kNone;
}

void SetAssembler::start(const NumberedLine &numbered) {
    PracticeSet set;
    set.pupil = pupil_;
    set.className = className_;
    set.sourcePath = path_;
    set.fromCopy = fromCopy_;
    set.level = numbered.level;
    set.startSeconds = numbered.seconds;
    set.date = dating_.dateOf(numbered.seconds);
    set.lineNumber = numbered.number;
    if (open_.size() >= kOpenSetsMax) close(0, false);
    open_.push_back(std::move(set));
    lastEstimate_ = numbered.seconds;
}

void SetAssembler::answer(const NumberedLine &numbered) {
    const AnswerAttempt &line = numbered.answer;
    if (open_.empty()) {
        ++outside_;
        lastRightAnswerSet_ = line.right ? kOutside : kNone;
        return;
    }
    std::size_t best = 0;
    if (open_.size() > 1 || fromCopy_) {
        // Ties go to the set started last.
        std::tuple<bool, int, int> bestKey{};
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const PracticeSet &set = open_[i];
            const int estimate = static_cast<int>((set.startSeconds + line.total) % kDay);
            const int gap = lastEstimate_ < 0 ? 0 : clockDifference(lastEstimate_, estimate);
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
    if (fromCopy_ && !line.fits(open_[best].level)) {
        ++outside_;
        lastRightAnswerSet_ = line.right ? kOutside : kNone;
        return;
    }
    PracticeSet &set = open_[best];
    set.answers.push_back(line);
    lastEstimate_ = static_cast<int>((set.startSeconds + line.total) % kDay);
    lastRightAnswerSet_ = line.right ? static_cast<int>(best) : kNone;
    // No set of the drill runs this long: the rest of a damaged file's
    // answers are outside sets, not a set that fills memory.
    if (set.answers.size() >= kAnswersMax) {
        close(best, false);
        lastRightAnswerSet_ = kNone;
    }
}

void SetAssembler::menuReturn(const NumberedLine &numbered) {
    // At the end of a set the return follows its last, right answer at once,
    // and the set's problems are ones the drill ends a set with; otherwise a
    // band's menu button ended its set, which then was cut short. Without an
    // open set a level start failed to write, or the set began before the
    // file did.
    if (open_.empty() || lastRightAnswerSet_ == kOutside) return;
    const bool afterRight = lastRightAnswerSet_ >= 0;
    const std::size_t index = afterRight ? static_cast<std::size_t>(lastRightAnswerSet_) : open_.size() - 1;
    open_[index].ended = true;
    close(index, afterRight && ProblemGrouper::endsASet(ProblemGrouper::group(open_[index])));
    lastEstimate_ = numbered.seconds;
}

void SetAssembler::close(std::size_t index, bool finished) {
    open_[index].finished = finished;
    open_[index].answers.shrink_to_fit(); // a year of sets stays in memory
    done_.push_back(std::move(open_[index]));
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index));
    if (kept_ > 0 && done_.size() >= 2 * kept_) spillOldest();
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
    while (!open_.empty()) close(0, false);
    std::sort(done_.begin(), done_.end(),
              [](const PracticeSet &a, const PracticeSet &b) { return a.lineNumber < b.lineNumber; });
    return std::move(done_);
}

} // namespace mirutana::summary
