#pragma once

#include "drill/AnswerJudgement.h"
#include "drill/Clock.h"
#include "drill/Problem.h"
#include "drill/ProblemCard.h"
#include "drill/RecordPaths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirutana::drill {

// One pupil's work in a band: the files, the set under way with its
// problems and its clock. Each operation is one step of the pupil's work
// and refuses, changing nothing, a step the band's stage does not allow
// (std::logic_error) or a size, level or problem the rules do not know
// (std::invalid_argument). So the set stays whole: problems come one at a
// time, each settled before the next, at most SetRules::kLastProblem of
// them; a problem holds at most SetRules::kAttempts answers, numbered here,
// and its result follows from them (ProblemOutcome). Writing the lines and
// showing the band are the drill's business: it calls each operation at its
// place among the lines, mostly once the line is written.
class Band {
public:
    // Signed out until the sign-in; at the level menu between sets; in a
    // set from its start to its end; the set over until the band is back at
    // its menu (only when the set's return line could not be written).
    enum class Stage { SignedOut, AtMenu, InSet, SetOver };
    // What a settled answer leads to.
    enum class Next { TryAgain, NextProblem, EndOfSet };

    // The score line's marks: those of at most nine problems before the
    // current one, oldest first.
    static constexpr int kMarksShown = 9;

    // The pupil's files were started; the set size is one of SetRules'.
    void signIn(RecordPaths files, int setSize);

    // At the menu: a level button, level 1..10, before its start line is
    // written. From level 2 on, the time spent writing that line belongs to
    // the set, so its clock starts here; what is set here stays when the
    // line fails.
    void chooseLevel(int level, const Clock &clock);
    // The start line was written: the set starts with its first problem
    // shown. Level 1 starts its clock only now.
    void startSet(Problem first, const Clock &clock);

    // The next problem of the set, shown now, once the current one is
    // settled: its time counts from here. std::out_of_range beyond the
    // last problem a set can have.
    void showProblem(Problem problem, const Clock &clock);
    // The card of the current problem.
    ProblemCard card() const;

    // The two times of a check: whole seconds since the set began, and
    // since the current problem was shown.
    struct CheckTimes {
        long total = 0;
        long taken = 0;
    };
    CheckTimes checkTimes(const Clock &clock) const;

    // The number a judged answer to the current problem takes: one past
    // the last, but never beyond the third (a third answer whose copy could
    // not be written, so never settled, is taken again).
    int nextAttemptNumber() const;
    // A judged answer to the current problem whose line reached the record
    // file, numbered as nextAttemptNumber() said; returns that number.
    int recordAttempt(const AnswerJudgement &judgement);

    // The last recorded answer's mark has gone: what it makes of the
    // current problem. A set ends at a right answer to its last problem or
    // beyond (a third wrong answer to the last problem brings one more), or
    // at the last problem there can be. Only once per recorded answer.
    Next settle();

    // The set's problems that had a wrong answer; 0 at the menu.
    int wrongCount() const;
    // The end of a set: no problem had a wrong answer.
    bool allRight() const { return wrongCount() == 0; }
    // "出題数(8) ○○○○○○××": the counts only, all ○ before all ×.
    std::string resultCaption() const;
    // The "おわり" banner's caption for a set of that many problems with
    // that many wrong.
    static std::string resultCaption(int questions, int wrong);

    // Back at the level menu from a set, once its return line is written:
    // the next set counts its own wrong answers.
    void returnToMenu();

    Stage stage() const { return stage_; }
    const RecordPaths &recordPaths() const { return files_; }
    // 5, 8 or 10 from the sign-in panel; 0 before the sign-in.
    int setSize() const { return setSize_; }
    // 1..10; 0 until the first level button.
    int level() const { return level_; }
    // The set so far; the last one is the problem on the card.
    const std::vector<Problem> &problems() const { return problems_; }
    // Number of the problem on the card, 1 for the first of the set; 0
    // before the first.
    int problemNumber() const { return static_cast<int>(problems_.size()); }
    // The problem on the card; std::out_of_range before the first.
    const Problem &currentProblem() const { return problems_.at(problems_.size() - 1); }
    // Whole seconds since midnight when the set started, and since then
    // when the current problem was shown.
    std::int32_t startTime() const { return startTime_; }
    std::int32_t problemShownAt() const { return problemShownAt_; }
    // The last judged answer, as typed: "前解答" puts it back.
    const std::string &previousAnswer() const { return previousAnswer_; }

private:
    void require(bool allowed, const char *what) const;
    void show(Problem problem, const Clock &clock);
    Problem &current() { return problems_.at(problems_.size() - 1); }

    Stage stage_ = Stage::SignedOut;
    RecordPaths files_;
    int setSize_ = 0;
    int level_ = 0;
    std::vector<Problem> problems_;
    std::int32_t startTime_ = 0;
    std::int32_t problemShownAt_ = 0;
    std::string previousAnswer_;
};

} // namespace mirutana::drill
