/*
 * Each operation checks the stage with require and the rules' ranges before it changes any member,
 * so a refused call leaves the band as it was. show appends each problem with its answers and
 * settled count reset, which makes the last element of problems_ the current problem. startTime_
 * counts whole seconds from midnight, and problemShownAt_ counts from startTime_. recordAttempt
 * stores one answer and settle then marks it, with marked_ telling which answers are settled.
 */
#include "drill/Band.h"

#include "drill/SetClock.h"
#include "rules/LevelRules.h"
#include "rules/SetRules.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mirutana::drill {

// Every refused step goes through here as std::logic_error, before anything has been changed.
void Band::require(bool allowed, const char *what) const {
    if (!allowed) throw std::logic_error(what);
}

void Band::signIn(RecordPaths files, int setSize) {
    require(stage_ == Stage::SignedOut, "signed in already");
    if (!rules::SetRules::isSize(setSize)) throw std::invalid_argument("no such set size");
    files_ = std::move(files);
    setSize_ = setSize;
    stage_ = Stage::AtMenu;
}

void Band::chooseLevel(int level, const Clock &clock) {
    require(stage_ == Stage::AtMenu, "a level is chosen at the menu");
    if (level < 1 || level > rules::LevelRules::kLevels) throw std::invalid_argument("no such level");
    level_ = level;
    // Level 1 leaves startTime_ untouched here; startSet takes its time once the start line is
    // written.
    if (level != 1) startTime_ = SetClock::wholeSeconds(clock.now());
}

void Band::startSet(Problem first, const Clock &clock) {
    require(stage_ == Stage::AtMenu && level_ != 0, "a set starts at the menu, once a level is chosen");
    // The start time stays in a local until the problem is admitted, so a refused first problem
    // keeps the old start time.
    const std::int32_t startTime = level_ == 1 ? SetClock::wholeSeconds(clock.now()) : startTime_;
    if (!rules::LevelRules::admits(level_, first.firstFactor(), first.secondFactor()))
        throw std::invalid_argument("not a problem of the level");
    startTime_ = startTime;
    // The previous set's problems stay through the menu and are dropped only here.
    problems_.clear();
    stage_ = Stage::InSet;
    show(std::move(first), clock);
}

void Band::showProblem(Problem problem, const Clock &clock) {
    require(stage_ == Stage::InSet && !problems_.empty() && currentProblem().settled(),
            "the next problem follows a settled one");
    // problemNumber counts the problems shown so far, so once kLastProblem of them are shown no
    // further one is allowed.
    if (problemNumber() >= rules::SetRules::kLastProblem) throw std::out_of_range("no problem beyond the last");
    if (!rules::LevelRules::admits(level_, problem.firstFactor(), problem.secondFactor()))
        throw std::invalid_argument("not a problem of the level");
    show(std::move(problem), clock);
}

void Band::show(Problem problem, const Clock &clock) {
    problem.attempts_.clear();
    problem.marked_ = 0;
    problemShownAt_ = SetClock::secondsSince(startTime_, clock.now());
    problems_.push_back(std::move(problem));
}

ProblemCard Band::card() const {
    const int q = problemNumber();
    std::string marks;
    // With q = 12, i runs from 3 to 11 and takes the marks of problems 3 to 11; with q = 1 the
    // loop is empty.
    for (int i = std::max(1, q - kMarksShown); i < q; ++i) marks += problems_[static_cast<std::size_t>(i - 1)].mark();
    ProblemCard card;
    card.scoreLine = ProblemCard::scoreLineOf(level_, q, marks);
    card.problem = currentProblem().text();
    return card;
}

Band::CheckTimes Band::checkTimes(const Clock &clock) const {
    const std::int32_t elapsed = SetClock::secondsSince(startTime_, clock.now());
    return {elapsed, SetClock::between(problemShownAt_, elapsed)};
}

int Band::nextAttemptNumber() const {
    // With no answer held the number is 1; once the problem holds SetRules::kAttempts answers, it
    // stays at that count.
    return std::min(static_cast<int>(currentProblem().attempts().size()) + 1, rules::SetRules::kAttempts);
}

int Band::recordAttempt(const AnswerJudgement &judgement) {
    require(stage_ == Stage::InSet && !problems_.empty() && !currentProblem().settled(),
            "answers go to an open problem of a set");
    Problem &problem = current();
    const int number = nextAttemptNumber();
    const Attempt attempt{judgement.typed, judgement.verdict};
    const auto slot = static_cast<std::size_t>(number - 1);
    // A capped number points at the last answer already held, which this replaces instead of
    // adding one more.
    if (slot < problem.attempts_.size())
        problem.attempts_[slot] = attempt;
    else
        problem.attempts_.push_back(attempt);
    previousAnswer_ = judgement.typed;
    return number;
}

Band::Next Band::settle() {
    require(stage_ == Stage::InSet && !problems_.empty(), "a problem of a set is settled");
    Problem &problem = current();
    const int recorded = static_cast<int>(problem.attempts_.size());
    // marked_ equal to the answers held means the last one is settled already, so a second settle
    // without a new answer is refused.
    require(problem.marked_ < recorded, "an answer is settled once, after it was recorded");
    problem.marked_ = recorded;
    const int q = problemNumber();
    switch (problem.result()) {
    case rules::ProblemResult::Open:
        return Next::TryAgain;
    case rules::ProblemResult::RightFirst:
    case rules::ProblemResult::RightLater:
        if (!rules::SetRules::endsAtRight(setSize_, q)) return Next::NextProblem;
        break;
    case rules::ProblemResult::WrongThrice:
        // A WrongThrice problem ends the set only when it is problem kLastProblem; before that
        // another problem follows.
        if (q < rules::SetRules::kLastProblem) return Next::NextProblem;
        break;
    }
    stage_ = Stage::SetOver;
    return Next::EndOfSet;
}

int Band::wrongCount() const {
    // At the menu problems_ still holds the last set until startSet, so the count is cut to 0
    // there.
    if (stage_ != Stage::InSet && stage_ != Stage::SetOver) return 0;
    return static_cast<int>(
        std::count_if(problems_.begin(), problems_.end(), [](const Problem &p) { return p.hadWrongAnswer(); }));
}

std::string Band::resultCaption() const { return resultCaption(problemNumber(), wrongCount()); }

std::string Band::resultCaption(int questions, int wrong) {
    std::string text = "出題数(" + std::to_string(questions) + ") ";
    // resultCaption(5, 0) gives "出題数(5) ○○○○○" with no ×.
    for (int i = wrong; i < questions; ++i) text += "○";
    for (int i = 0; i < wrong; ++i) text += "×";
    return text;
}

void Band::returnToMenu() {
    require(stage_ == Stage::InSet || stage_ == Stage::SetOver, "the band returns to its menu from a set");
    stage_ = Stage::AtMenu;
}

} // namespace mirutana::drill
