#pragma once

#include "rules/LevelRules.h"
#include "rules/ProblemText.h"
#include "rules/RecordLines.h"
#include "rules/SetRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace mirutana::figures::fixture {

// Dice of our own: the same numbers on every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // Whole milliseconds, as a clock reads them.
    double seconds(double low, double high) { return low + between(0, static_cast<int>((high - low) * 1000)) / 1000.0; }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

// A set as it was worked, counted while it was written.
struct WorkedSet {
    int level = 0;
    int startSeconds = 0; // as its level start line shows it
    bool ended = false;   // its return to the menu was written
    bool finished = false;
    int firstTry = 0, later = 0, wrongThrice = 0, unsettled = 0;
    int problems() const { return firstTry + later + wrongThrice; }
};

// Two bands signed in under one name in the same minute, each working one
// set, the second started 1 to 30 s after the first: the lines of both in
// their one record file, in the order the drill writes them. The times are
// the drill's: whole seconds rounded half to even from the level start, a
// problem shown when its predecessor's mark has gone (the second change of
// the clock's second after the check), the set's return to the menu then
// too; a pupil may leave a set by the menu button, after a wrong answer or
// before the fifth problem is settled, so that the lines tell it apart.
class TwoBandsRecord {
public:
    std::vector<std::string> lines;
    std::array<WorkedSet, 2> sets;
    std::string fileName; // the pupil's record file

    static TwoBandsRecord generate(std::uint64_t seed, const std::string &name = "みお") {
        Dice dice(seed);
        TwoBandsRecord record;
        std::vector<Written> written;
        const double firstStart = 10 * 3600 + 15 * 60 + 12 + dice.seconds(0, 1);
        const double starts[2] = {firstStart, firstStart + dice.seconds(1, 30)};
        const int firstLevel = dice.between(1, rules::LevelRules::kLevels);
        for (int band = 0; band < 2; ++band) {
            // Half the pairs work at one level, which only the times tell apart.
            const int level = band == 0 || dice.chance(50) ? firstLevel : dice.between(1, rules::LevelRules::kLevels);
            const int size = rules::SetRules::kSizes[static_cast<std::size_t>(dice.between(0, 2))];
            const double signIn = 10 * 3600 + 15 * 60 + dice.seconds(0, 11);
            written.push_back({signIn, band, rules::RecordLines::HeaderLine(name)});
            record.sets[static_cast<std::size_t>(band)] =
                work(dice, band, starts[band], level, size, dice.chance(25), written);
        }
        std::stable_sort(written.begin(), written.end(), [](const Written &a, const Written &b) {
            return a.at < b.at || (a.at == b.at && a.band < b.band);
        });
        for (const Written &w : written) record.lines.push_back(w.line);
        record.fileName = name + "_0613_1015.REC";
        return record;
    }

private:
    struct Written {
        double at;
        int band;
        std::string line;
    };

    static int roundHalfEven(double seconds) {
        double whole = std::floor(seconds);
        const double fraction = seconds - whole;
        if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
        return static_cast<int>(whole);
    }

    static std::string clockText(double at) {
        const int s = static_cast<int>(std::floor(at));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        return text;
    }

    struct Problem {
        std::string text, right, wrong;
    };

    static Problem draw(Dice &dice, int level, const std::string &previous) {
        const rules::LevelRules::Range &r = rules::LevelRules::range(level);
        for (;;) {
            const int a = dice.between(r.aLow, r.aHigh), b = dice.between(r.bLow, r.bHigh);
            if (!rules::LevelRules::admits(level, a, b)) continue;
            Problem p{rules::ProblemText::problem(a, r.decimals, b) + " ",
                      rules::ProblemText::firstFactor(a * b, r.decimals), ""};
            if (p.text == previous) continue;
            // The point in the wrong place, or a digit wrong.
            p.wrong = dice.chance(50) ? rules::ProblemText::firstFactor(a * b, r.decimals == 0 ? 1 : r.decimals - 1)
                                      : rules::ProblemText::firstFactor(a * b + 1, r.decimals);
            return p;
        }
    }

    static WorkedSet work(Dice &dice, int band, double startAt, int level, int size, bool leaves,
                          std::vector<Written> &out) {
        WorkedSet set;
        set.level = level;
        set.startSeconds = static_cast<int>(std::floor(startAt));
        out.push_back({startAt, band, rules::RecordLines::LevelStartLine(level, clockText(startAt))});
        const int start = roundHalfEven(startAt);
        double shown = startAt, ready = startAt;
        std::string previous;
        for (int q = 1;; ++q) {
            const Problem problem = draw(dice, level, previous);
            previous = problem.text;
            const int shownAt = roundHalfEven(shown - start);
            for (int attempt = 1; attempt <= rules::SetRules::kAttempts; ++attempt) {
                const double check = ready + dice.seconds(2, 15);
                // The menu button instead of this check, where the lines show
                // the set as cut short: a problem open, or fewer than five settled.
                if (leaves && (attempt > 1 || q <= 5) && dice.chance(20)) {
                    out.push_back({check, band, rules::RecordLines::MenuReturnLine(clockText(check))});
                    set.ended = true;
                    if (attempt > 1) ++set.unsettled;
                    return set;
                }
                const bool right = dice.chance(attempt == 1 ? 70 : 60);
                const int total = roundHalfEven(check - start);
                out.push_back({check, band,
                               rules::RecordLines::AnswerLine(problem.text, right ? problem.right : problem.wrong,
                                                              right, total, total - shownAt)});
                const double markGone = std::floor(check) + 2;
                ready = markGone;
                if (right) {
                    ++(attempt == 1 ? set.firstTry : set.later);
                    if (rules::SetRules::endsAtRight(size, q)) {
                        out.push_back({markGone, band, rules::RecordLines::MenuReturnLine(clockText(markGone))});
                        set.ended = set.finished = true;
                        return set;
                    }
                    break;
                }
                if (attempt == rules::SetRules::kAttempts) ++set.wrongThrice;
            }
            shown = ready;
        }
    }
};

} // namespace mirutana::figures::fixture
