/*
 * Turns parsed practice sets into the pupils' and classes' figures of a Summary in two passes.
 * pupilsOf groups the sets by class and pupil, tallies each set's grouped problems into per-level
 * and per-day figures, and keeps a newest-first list of set overviews; level 0 of each pupil then
 * holds all levels together. assemble copies each pupil into the summary, marks the set being
 * worked on when a moment is given, and adds the pupil's figures to their class. After all pupils
 * are in, it finishes each class's figures and ranks its struggle levels. calculate runs both
 * passes and keeps the pupils' results alive while assemble reads them by pointer.
 */
#include "figures/SummaryCalculator.h"

#include "figures/ProblemGrouper.h"
#include "figures/PupilTally.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace mirutana::figures {
namespace {

// Level arrays hold kLevels + 1 entries: index 0 for all levels together, then 1..kLevels for the
// levels themselves.
constexpr int kLevels = PupilSummary::kLevels;

// One pupil's running state while pupilsOf reads the sets; lastSource lets consecutive sets from
// one file share a single path string.
struct PupilSets {
    PupilTally tally;
    std::vector<SetOverview> sets;
    std::shared_ptr<const std::string> lastSource;
};

// A set with no answers ends at its start. Open problems count only as unsettled and skip the
// ++problems through continue. For example, outcomes RightFirst, RightLater and Open give firstTry
// 1, later 1, unsettled 1 and problems 2.
SetOverview overviewOf(const PracticeSet &set, const std::vector<ProblemFigures> &problems,
                       std::shared_ptr<const std::string> source) {
    SetOverview o;
    o.source = std::move(source);
    o.fromCopy = set.fromCopy;
    o.lineNumber = set.lineNumber;
    o.date = set.date;
    o.startSeconds = set.startSeconds;
    o.lastSeconds = set.startSeconds + (set.answers.empty() ? 0 : set.answers.back().total);
    o.level = set.level;
    o.ended = set.ended;
    o.finished = set.finished;
    for (const ProblemFigures &problem : problems) {
        switch (problem.outcome) {
        case rules::ProblemResult::RightFirst:
            ++o.firstTry;
            break;
        case rules::ProblemResult::RightLater:
            ++o.later;
            break;
        case rules::ProblemResult::WrongThrice:
            ++o.wrongThrice;
            break;
        case rules::ProblemResult::Open:
            ++o.unsettled;
            continue;
        }
        ++o.problems;
    }
    return o;
}

} // namespace

// With fewer than kStruggleMinProblems problems at a level, a pupil never struggles, whatever
// their share.
bool SummaryCalculator::struggles(const LevelFigures &figures) {
    return figures.problems >= kStruggleMinProblems && figures.share(figures.firstTry) < kStruggleFirstTryShare;
}

bool SummaryCalculator::workingAt(const SetOverview &set, const LocalMoment &now) {
    if (set.ended) return false;
    // The time of day of its last line, on the clock of its own day.
    const long long last = static_cast<long long>((set.date - now.day).count()) * 86400 + set.lastSeconds;
    // The check fails when the last line is after now or more than kWorkingSeconds before it.
    // Across midnight, a set of the day before with lastSeconds 86000 gives last = -86400 + 86000
    // = -400; at now.seconds 300 that is 700 seconds old, so it is not working.
    return last <= now.seconds && now.seconds - last <= kWorkingSeconds;
}

void SummaryCalculator::calculate(const std::vector<const PracticeSet *> &sets, Summary &summary,
                                  std::optional<LocalMoment> now) {
    // assemble receives pointers into results, so results must outlive that call.
    const std::vector<PupilResult> results = pupilsOf(sets);
    std::vector<const PupilResult *> pupils;
    pupils.reserve(results.size());
    for (const PupilResult &result : results) pupils.push_back(&result);
    assemble(pupils, summary, now);
}

std::vector<PupilResult> SummaryCalculator::pupilsOf(const std::vector<const PracticeSet *> &sets,
                                                     const std::map<PupilKey, PupilTally> &counted) {
    // The map's key order puts a class's pupils next to each other, name by name, which assemble
    // relies on to open each class only once.
    std::map<PupilKey, PupilSets> pupils; // by class, then name
    // Room for each pupil's list of sets at once: a year's file holds a great many.
    std::map<PupilKey, std::size_t> counts;
    for (const PracticeSet *set : sets) ++counts[{set->className, set->pupil}];
    for (const auto &[key, count] : counts) pupils[key].sets.reserve(count);
    // A pupil found only in counted, with no sets at hand, still gets an entry and a result.
    for (const auto &[key, tally] : counted) pupils[key].tally.add(tally);
    for (const PracticeSet *set : sets) {
        // A set whose level is out of range is neither tallied nor listed, though it already gave
        // its pupil an entry through counts.
        if (set->level < 1 || set->level > kLevels) continue;
        PupilSets &pupil = pupils[{set->className, set->pupil}];
        // The problems are grouped once here and shared by the tally and the overview.
        const std::vector<ProblemFigures> problems = ProblemGrouper::group(*set);
        pupil.tally.add(*set, problems);
        // The sets of a file come one after another: one path for them all.
        if (!pupil.lastSource || *pupil.lastSource != set->sourcePath)
            pupil.lastSource = std::make_shared<const std::string>(set->sourcePath);
        pupil.sets.push_back(overviewOf(*set, problems, pupil.lastSource));
    }

    std::vector<PupilResult> results;
    results.reserve(pupils.size());
    for (auto &[key, pupilSets] : pupils) {
        PupilResult result;
        PupilSummary &pupil = result.pupil;
        pupil.className = key.first;
        pupil.name = key.second;
        // unlistedSets is taken from counted alone; sets at hand never add to it.
        if (const auto spilled = counted.find(key); spilled != counted.end()) pupil.unlistedSets = spilled->second.sets;
        auto &levels = pupilSets.tally.levels;
        // After this loop, index 0 holds the sum of levels 1..kLevels.
        for (int level = 1; level <= kLevels; ++level) levels[0].add(levels[static_cast<std::size_t>(level)]);
        for (std::size_t l = 0; l <= kLevels; ++l) {
            pupil.levels[l] = levels[l].done();
            result.seconds[l] = std::move(levels[l].seconds);
        }
        for (const auto &[date, day] : pupilSets.tally.days)
            if (day.problems > 0) pupil.days.push_back(day);
        auto &list = pupilSets.sets;
        // Newest date first, then latest start. The stable sort keeps reading order among sets
        // with the same date and start.
        std::stable_sort(list.begin(), list.end(), [](const SetOverview &a, const SetOverview &b) {
            return std::tie(a.date, a.startSeconds) > std::tie(b.date, b.startSeconds);
        });
        pupil.setList = std::make_shared<const std::vector<SetOverview>>(std::move(list));
        results.push_back(std::move(result));
    }
    return results;
}

void SummaryCalculator::assemble(const std::vector<const PupilResult *> &pupils, Summary &summary,
                                 std::optional<LocalMoment> now) {
    // Both lists are cleared first, so a second call replaces the earlier summary instead of
    // adding to it.
    summary.pupils.clear();
    summary.classes.clear();
    summary.pupils.reserve(pupils.size());
    std::map<std::string, std::array<LevelTally, kLevels + 1>> classTallies;
    for (const PupilResult *result : pupils) {
        PupilSummary pupil = result->pupil;
        auto &classTally = classTallies[pupil.className];
        for (std::size_t l = 0; l <= kLevels; ++l) {
            // Each pupil's finished figures and seconds are wrapped again as a tally so that the
            // class can add pupils level by level.
            LevelTally tally;
            tally.figures = pupil.levels[l];
            tally.seconds = result->seconds[l];
            classTally[l].add(tally);
        }
        // The list is newest first, so the first working set is taken and the loop stops once
        // workingSet is set.
        if (now)
            for (std::size_t i = 0; i < pupil.sets().size() && pupil.workingSet < 0; ++i)
                if (workingAt(pupil.sets()[i], *now)) pupil.workingSet = static_cast<int>(i);

        // A class is opened when the name changes from the previous pupil's. Pupils of one class
        // that do not come one after another would therefore produce two class entries.
        if (summary.classes.empty() || summary.classes.back().name != pupil.className) {
            summary.classes.emplace_back();
            summary.classes.back().name = pupil.className;
        }
        ClassSummary &group = summary.classes.back();
        // The index is taken before the push, so it equals the pupil's position in summary.pupils.
        group.pupils.push_back(summary.pupils.size());
        for (std::size_t l = 0; l <= kLevels; ++l) {
            // Only levels the pupil practiced count toward the class's pupils and struggling
            // figures.
            if (!pupil.levels[l].practiced()) continue;
            ++group.levels[l].pupils;
            if (struggles(pupil.levels[l])) {
                ++group.levels[l].struggling;
                group.levels[l].strugglingPupils.push_back(pupil.name);
            }
        }
        summary.pupils.push_back(std::move(pupil));
    }

    for (ClassSummary &group : summary.classes) {
        auto &tally = classTallies[group.name];
        for (std::size_t l = 0; l <= kLevels; ++l) group.levels[l].figures = tally[l].done();
        // Level 0, all levels together, is never listed as a struggle level.
        for (int level = 1; level <= kLevels; ++level)
            if (group.levels[static_cast<std::size_t>(level)].struggling > 0) group.struggleLevels.push_back(level);
        // Highest struggling share first; equal shares go by more struggling pupils. Full ties
        // keep ascending level order.
        std::stable_sort(group.struggleLevels.begin(), group.struggleLevels.end(), [&](int a, int b) {
            const ClassLevel &la = group.levels[static_cast<std::size_t>(a)];
            const ClassLevel &lb = group.levels[static_cast<std::size_t>(b)];
            if (la.strugglingShare() != lb.strugglingShare()) return la.strugglingShare() > lb.strugglingShare();
            return la.struggling > lb.struggling;
        });
    }
}

} // namespace mirutana::figures
