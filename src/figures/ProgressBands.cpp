/*
 * Turns per-day problem counts into first-try shares for charts. classBands gathers each chosen
 * pupil's days by date, pools consecutive dates until the class has done at least
 * kClassMinProblems, and turns each pool into weighted quartiles through quantile. pupilLine pools
 * one pupil's days the same way against kPupilMinProblems. In both, a tail too small to stand
 * alone is merged into the point before it rather than dropped.
 */
#include "figures/ProgressBands.h"

#include <algorithm>
#include <map>

namespace mirutana::figures {

// Walks the shares in rising order, summing weights, and returns the first share at which the
// running weight reaches fraction × total. Example: shares 0.2, 0.5 and 0.9 weighing 3, 1 and 6
// with fraction 0.5 give wanted 5 and running sums 3, 4 and 10, so the result is 0.9.
double ProgressBands::quantile(std::vector<Weighted> values, double fraction) {
    std::sort(values.begin(), values.end(), [](const Weighted &a, const Weighted &b) { return a.share < b.share; });
    long long total = 0;
    for (const Weighted &v : values) total += v.weight;
    if (total == 0) return 0;
    const double wanted = fraction * static_cast<double>(total);
    long long seen = 0;
    for (const Weighted &v : values) {
        seen += v.weight;
        if (static_cast<double>(seen) >= wanted) return v.share;
    }
    return values.back().share;
}

std::vector<ProgressBands::Band> ProgressBands::classBands(const Summary &summary,
                                                           const std::vector<std::size_t> &pupils) {
    // Per day, each pupil's problems and first-try answers.
    std::map<std::chrono::sys_days, std::map<std::size_t, DayFigures>> days;
    for (std::size_t index : pupils)
        for (const DayFigures &day : summary.pupils[index].days) days[day.date][index] = day;

    std::vector<Band> bands;
    std::map<std::size_t, DayFigures> pool, previous;
    int pooled = 0;
    const auto add = [&](const std::map<std::size_t, DayFigures> &byPupil) {
        for (const auto &[index, day] : byPupil) {
            DayFigures &sum = pool[index];
            sum.problems += day.problems;
            sum.firstTry += day.firstTry;
            pooled += day.problems;
        }
    };
    const auto close = [&](std::chrono::sys_days date) {
        std::vector<Weighted> shares;
        // Each pupil's share is taken over all the days in the pool and weighs by the problems
        // behind it.
        for (const auto &[index, day] : pool) shares.push_back({day.firstTryShare(), day.problems});
        bands.push_back({date, quantile(shares, 0.25), quantile(shares, 0.5), quantile(shares, 0.75), pooled});
        previous = std::move(pool);
        pool.clear();
        pooled = 0;
    };
    std::chrono::sys_days last{};
    for (const auto &[date, byPupil] : days) {
        add(byPupil);
        last = date;
        if (pooled >= kClassMinProblems) close(date);
    }
    if (pooled > 0) {
        // Too few to stand alone: they join the point before, if there is one.
        if (!bands.empty()) {
            // Example: days of 6, 5 and 3 problems. The first two close a band of 11; the 3 left
            // remove that band and take back its per-pupil figures, so one band of 14 closes on
            // the third day.
            bands.pop_back();
            add(previous);
        }
        close(last);
    }
    return bands;
}

std::vector<ProgressBands::Point> ProgressBands::pupilLine(const std::vector<DayFigures> &days) {
    std::vector<Point> points;
    int problems = 0, firstTry = 0;
    for (const DayFigures &day : days) {
        problems += day.problems;
        firstTry += day.firstTry;
        if (problems < kPupilMinProblems) continue;
        points.push_back({day.date, static_cast<double>(firstTry) / problems, problems});
        problems = firstTry = 0;
    }
    if (problems > 0) {
        if (points.empty()) {
            points.push_back({days.back().date, static_cast<double>(firstTry) / problems, problems});
        } else {
            // The last few join the point before.
            Point &before = points.back();
            // The first-try count is rebuilt from the earlier share and size. Example: a point of
            // 0.6 over 5 problems, followed by 2 more with 1 first try, gives (3 + 1) / 7.
            const double right = before.share * before.problems + firstTry;
            before.problems += problems;
            before.share = right / before.problems;
            before.date = days.back().date;
        }
    }
    return points;
}

} // namespace mirutana::figures
