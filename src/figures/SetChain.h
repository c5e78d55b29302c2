#pragma once

#include "figures/PracticeSet.h"

#include <optional>

namespace mirutana::figures {

// How the times of one set's lines follow each other as the drill writes
// them, which tells the lines of sets written side by side into one file
// apart. An answer's total less its time taken is the moment its problem
// was shown: the total at which the set's previous problem was settled, or
// a little later once the mark has gone (0 for the set's first problem), and
// the same for every attempt at one problem. A return to the menu comes
// after the set's last answer: the drill's own at once, the menu button's
// at any time.
class SetChain {
public:
    // The most seconds a problem is shown after its predecessor's last
    // answer: the drill's mark lasts up to 2 s, a busy machine adds some.
    static constexpr int kShowDelayMax = 10;
    static constexpr int kMarkSeconds = 2;
    // The drill writes the return of a set that ends within this many
    // seconds of its last answer's time (the mark, and the clock's rounding).
    static constexpr int kEndDelayMax = 3;
    // What a return by the menu button costs: more than any the drill writes
    // at a set's end.
    static constexpr int kMenuButtonCost = kEndDelayMax + 1;

    // How far the line's times are from those the drill gives (a set's first
    // problem shown at once, a later one once the mark has gone); nothing
    // when it cannot be one of the set's lines.
    static std::optional<int> answerSlack(const PracticeSet &set, const AnswerAttempt &line);
    // The same for a return to the menu at this time of day: a set whose
    // problems end a set takes its return once its mark has gone, any other
    // only by the menu button (kMenuButtonCost); a return in the second of
    // the set's last answer costs more, since the mark was still showing.
    static std::optional<int> returnCost(const PracticeSet &set, int seconds);
    // The time of day of the set's last line.
    static int lastSeconds(const PracticeSet &set);
    // Whether the set could have ended at its last answer.
    static bool couldHaveEnded(const PracticeSet &set);
    // b − a on the clock face of a day, in (−12 h, 12 h].
    static int clockDifference(int a, int b);
};

} // namespace mirutana::figures
