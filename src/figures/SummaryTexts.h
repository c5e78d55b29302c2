#pragma once

#include "figures/ClassSummary.h"
#include "figures/LevelFigures.h"
#include "figures/Summary.h"
#include "figures/SummaryPeriod.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mirutana::figures {

// The teacher's views' longer texts, made from what they tell: one
// definition for the desktop's window and the browser's page.
class SummaryTexts {
public:
    // What the status line tells besides the summary.
    struct Look {
        std::string folder;   // as the teacher knows it
        std::string readAt;   // when the figures were read, "9:05:30"; "" not yet
        std::string lookedAt; // when the folder was last looked at; "" not yet
        bool missing = false; // the folder is gone; the figures are of before
        bool reading = false; // a look is under way
        bool slow = false;    // and takes long
        long long readingForMs = 0;
    };
    // The status line: the folder, what was read and when it was looked at;
    // `warn` when it tells of something wrong.
    static std::string folderStatus(const Summary &summary, const Look &look, bool &warn);
    // What handed-in zips brought: "zip 36 ・ そのファイル 210 ・ 児童 35人",
    // the files handed in as differing versions, and what was refused.
    static std::string handIns(const HandIns &handIns, std::size_t pupils);
    // A time of day with seconds: "9:05:30".
    static std::string timeOfDay(int seconds);

    // The line of key figures under the title.
    static std::string keyFigures(const LevelFigures &figures);
    // A share with its sign, "83.3%"; "" without problems.
    static std::string share(int count, int problems);

    // The class tree's titles: "すべてのクラス（56人）", "4年1組（28人）", and
    // the pupils of a class working now, "3人".
    static std::string everyoneTitle(std::size_t pupils);
    static std::string classTitle(const std::string &name, std::size_t pupils);
    static std::string pupilsWorking(int pupils);

    // What the written-form column counts, shown under the figures: the word
    // alone does not tell a teacher that 1.20 for 1.2 is meant.
    static std::string formNote();
    // What a struggling pupil is, over the struggle table.
    static std::string struggleNote();

    // The struggle table: its captions, and its lines, the levels of the
    // classes worked, most pupils struggling first.
    struct StruggleLine {
        const ClassSummary *group = nullptr;
        int level = 0;
        const ClassLevel &figures() const { return group->levels[static_cast<std::size_t>(level)]; }
    };
    static std::vector<std::string> struggleCaptions();
    static std::vector<StruggleLine> struggleLines(const Summary &summary, const std::vector<std::size_t> &classes);
    // "3人"
    static std::string pupilCount(int pupils);
    // The captions of the tabs that count what they hold.
    static std::string unreadCaption(std::size_t files, int lines);
    static std::string setsCaption(std::size_t sets);
    static std::string mistakesCaption(int mistakes);
    // The names of a line's struggling pupils, "、" between them.
    static std::string strugglingNames(const ClassLevel &level);

    // A pupil's mistakes by kind: the heading, what shows when there are
    // none, a kind's count, an example, and the files not read again.
    static std::string mistakesTitle(const std::string &pupil, const SummaryPeriod &period);
    static std::string noMistakes();
    // What the mistakes count when a huge file's older sets are not listed
    // (PupilSummary::unlistedSets); empty when every set is counted.
    static std::string mistakesCounted(std::size_t listed, int unlisted);
    static std::string times(int count);
    static std::string filesNotReadAgain(const std::vector<std::string> &files);
};

} // namespace mirutana::figures
