/*
 * Sums sets and their grouped problems into per-level tallies and per-day counts. Tallies of two
 * files or pupils merge with add, and done turns a level's counts into LevelFigures with an exact
 * median of the seconds.
 */
#include "figures/PupilTally.h"

namespace mirutana::figures {

// Returns −1 when nothing was counted. Walks the values in rising order; for even n the two middle
// places differ and are averaged. Example: {3: 1, 7: 1} gives places 0 and 1, so (3 + 7) / 2 = 5;
// {4: 1, 6: 2, 9: 1} gives places 1 and 2, both 6.
double LevelTally::median(const SecondsCount &counts) {
    long long n = 0;
    for (const auto &[value, count] : counts) n += count;
    if (n == 0) return -1;
    // The values at places (n − 1) / 2 and n / 2, from 0.
    const long long lowPlace = (n - 1) / 2, highPlace = n / 2;
    long long seen = 0;
    double low = 0;
    for (const auto &[value, count] : counts) {
        if (seen <= lowPlace && lowPlace < seen + count) low = static_cast<double>(value);
        if (seen <= highPlace && highPlace < seen + count) return (low + static_cast<double>(value)) / 2.0;
        seen += count;
    }
    return low;
}

void LevelTally::addSet(const PracticeSet &set) {
    (set.finished ? figures.setsFinished : figures.setsCutShort)++;
    if (!figures.lastDate || *figures.lastDate < set.date) figures.lastDate = set.date;
}

void LevelTally::addProblem(const ProblemFigures &problem) {
    figures.decimalPointErrors += problem.decimalPointErrors;
    figures.formErrors += problem.formErrors;
    figures.digitErrors += problem.digitErrors;
    switch (problem.outcome) {
    case rules::ProblemResult::RightFirst:
        ++figures.firstTry;
        break;
    case rules::ProblemResult::RightLater:
        ++figures.later;
        break;
    case rules::ProblemResult::WrongThrice:
        ++figures.wrongThrice;
        break;
    // The errors of an open problem were already added above, but it adds neither to problems nor
    // to the seconds, so the median is over settled problems only.
    case rules::ProblemResult::Open:
        ++figures.unsettled;
        return;
    }
    ++figures.problems;
    ++seconds[problem.seconds];
}

void LevelTally::add(const LevelTally &other) {
    figures.addCounts(other.figures);
    for (const auto &[value, count] : other.seconds) seconds[value] += count;
}

LevelFigures LevelTally::done() const {
    LevelFigures f = figures;
    f.medianSeconds = median(seconds);
    return f;
}

void PupilTally::add(const PracticeSet &set, const std::vector<ProblemFigures> &problems) {
    ++sets;
    if (set.level < 1 || set.level > PupilSummary::kLevels) return;
    LevelTally &level = levels[static_cast<std::size_t>(set.level)];
    level.addSet(set);
    // Like the level's problem count, the day counts settled problems only.
    DayFigures &day = days[set.date];
    day.date = set.date;
    for (const ProblemFigures &problem : problems) {
        level.addProblem(problem);
        if (problem.outcome == rules::ProblemResult::Open) continue;
        ++day.problems;
        if (problem.outcome == rules::ProblemResult::RightFirst) ++day.firstTry;
    }
}

void PupilTally::add(const PupilTally &other) {
    sets += other.sets;
    for (std::size_t l = 0; l < levels.size(); ++l) levels[l].add(other.levels[l]);
    for (const auto &[date, day] : other.days) {
        DayFigures &mine = days[date];
        mine.date = date;
        mine.problems += day.problems;
        mine.firstTry += day.firstTry;
    }
}

} // namespace mirutana::figures
