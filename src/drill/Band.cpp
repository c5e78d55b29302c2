#include "drill/Band.h"

#include "drill/ProblemGenerator.h"
#include "drill/SetClock.h"
#include "rules/SetRules.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mirutana {

void Band::signIn(RecordPaths files, int chosenSetSize) {
    files_ = std::move(files);
    if (chosenSetSize != 0) setSize_ = chosenSetSize;
}

void Band::chooseLevel(int level, const Clock &clock) {
    level_ = level;
    if (level != 1) startTime_ = SetClock::wholeSeconds(clock.now());
}

void Band::startSet(const Clock &clock) {
    problems_.clear();
    if (level_ == 1) startTime_ = SetClock::wholeSeconds(clock.now());
}

void Band::showProblem(Problem problem, const Clock &clock) {
    if (!problems_.empty() && currentProblem().result == ProblemResult::Open)
        throw std::logic_error("the current problem is still open");
    if (problemNumber() >= ProblemGenerator::kLastProblem) throw std::out_of_range("no problem beyond the last");
    problemShownAt_ = SetClock::secondsSince(startTime_, clock.now());
    problems_.push_back(std::move(problem));
}

ProblemCard Band::card() const {
    const int q = problemNumber();
    std::string marks;
    for (int i = std::max(1, q - kMarksShown); i < q; ++i) marks += problems_[static_cast<std::size_t>(i - 1)].mark();
    ProblemCard card;
    card.scoreLine = ProblemCard::scoreLineOf(level_, q, marks);
    card.problem = currentProblem().text;
    return card;
}

Band::CheckTimes Band::checkTimes(const Clock &clock) const {
    const std::int32_t elapsed = SetClock::secondsSince(startTime_, clock.now());
    return {elapsed, SetClock::between(problemShownAt_, elapsed)};
}

void Band::recordAttempt(const AnswerJudgement &judgement) {
    Problem &problem = current();
    const auto slot = static_cast<std::size_t>(judgement.attemptNumber - 1);
    if (judgement.attemptNumber < 1 || judgement.attemptNumber > SetRules::kAttempts || slot > problem.attempts.size())
        throw std::out_of_range("no such attempt");
    const Attempt attempt{judgement.typed, judgement.verdict};
    if (slot < problem.attempts.size())
        problem.attempts[slot] = attempt;
    else
        problem.attempts.push_back(attempt);
    previousAnswer_ = judgement.typed;
    if (judgement.verdict == Verdict::Wrong && !problem.countedWrong) {
        ++wrongCount_;
        problem.countedWrong = true;
    }
}

Band::Next Band::settle(const AnswerJudgement &judgement) {
    Problem &problem = current();
    const int q = problemNumber();
    if (judgement.verdict == Verdict::Right) {
        problem.result = judgement.attemptNumber == 1 ? ProblemResult::RightFirst : ProblemResult::RightLater;
        return q < setSize_ ? Next::NextProblem : Next::EndOfSet;
    }
    if (judgement.attemptNumber < SetRules::kAttempts) return Next::TryAgain;
    problem.result = ProblemResult::WrongThrice;
    return q >= ProblemGenerator::kLastProblem ? Next::EndOfSet : Next::NextProblem;
}

std::string Band::resultCaption() const { return resultCaption(problemNumber(), wrongCount_); }

std::string Band::resultCaption(int questions, int wrong) {
    std::string text = "出題数(" + std::to_string(questions) + ") ";
    for (int i = wrong; i < questions; ++i) text += "○";
    for (int i = 0; i < wrong; ++i) text += "×";
    return text;
}

void Band::returnToMenu() { wrongCount_ = 0; }

} // namespace mirutana
