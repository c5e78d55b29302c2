#pragma once

#include "drill/AnswerJudgement.h"
#include "drill/Clock.h"
#include "drill/Problem.h"
#include "drill/ProblemCard.h"
#include "drill/RecordPaths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirutana {

// One pupil's work in a band: the files, the set under way with its
// problems, its wrong count and its clock. Each operation is one step of
// the pupil's work and keeps the set whole: problems come one at a time,
// each settled before the next, and at most 99 of them; a problem holds at
// most three attempts and counts once in the wrong count, which goes back
// to 0 at every return to the menu. Writing the lines and showing the band
// are the drill's business: it calls each operation at its place among the
// lines, mostly once the line is written.
class Band {
public:
    // What a settled answer leads to.
    enum class Next { TryAgain, NextProblem, EndOfSet };

    // The score line's marks: those of at most nine problems before the
    // current one, oldest first.
    static constexpr int kMarksShown = 9;

    // The pupil's files were started. The set size is 5, 8 or 10 from the
    // options; 0 (none chosen) keeps the size the band had.
    void signIn(RecordPaths files, int chosenSetSize);

    // A level button, level 1..10, before its start line is written. From
    // level 2 on, the time spent writing that line belongs to the set, so
    // its clock starts here; what is set here stays when the line fails.
    void chooseLevel(int level, const Clock &clock);
    // The start line was written: the set starts empty; level 1 starts its
    // clock only now.
    void startSet(const Clock &clock);

    // The next problem of the set, shown now: its time counts from here.
    // Changing nothing, std::logic_error while the current problem is
    // still open, and std::out_of_range beyond the last problem a set can
    // have.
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

    // A judged answer to the current problem whose line reached the record
    // file. Taken again (the line was written, the copy not) it replaces
    // the attempt of the same number. The problem counts in the wrong count
    // at its first wrong answer. std::out_of_range, changing nothing, for an
    // attempt number beyond the third or past the next one.
    void recordAttempt(const AnswerJudgement &judgement);

    // What the judged answer makes of the current problem once its mark
    // has gone: ○ or △ on a right answer, × on a third wrong one. A set ends
    // at a right answer to its last problem or beyond (a third wrong answer
    // to the last problem brings one more), or at the last problem there
    // can be.
    Next settle(const AnswerJudgement &judgement);

    // The end of a set: no problem had a wrong answer.
    bool allRight() const { return wrongCount_ == 0; }
    // "出題数(8) ○○○○○○××": the counts only, all ○ before all ×.
    std::string resultCaption() const;
    // The "おわり" banner's caption for a set of that many problems with
    // that many wrong.
    static std::string resultCaption(int questions, int wrong);

    // Back at the level menu, by the menu button with its line written or
    // by the "おわり" banner's button: the next set counts its own wrong
    // answers.
    void returnToMenu();

    const RecordPaths &recordPaths() const { return files_; }
    // 5, 8 or 10 from the sign-in panel; 0 until a size was chosen.
    int setSize() const { return setSize_; }
    // 1..10; 0 until the first level button.
    int level() const { return level_; }
    // Problems of the set that had a wrong answer.
    int wrongCount() const { return wrongCount_; }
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
    Problem &current() { return problems_.at(problems_.size() - 1); }

    RecordPaths files_;
    int setSize_ = 0;
    int level_ = 0;
    int wrongCount_ = 0;
    std::vector<Problem> problems_;
    std::int32_t startTime_ = 0;
    std::int32_t problemShownAt_ = 0;
    std::string previousAnswer_;
};

} // namespace mirutana
