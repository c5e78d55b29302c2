/*
 * Groups a pupil's wrong answers by mistake kind, counting every one and keeping up to kExamples
 * distinct examples per kind, fed one set at a time.
 */
#include "figures/MistakeDigest.h"

#include <algorithm>

namespace mirutana::figures {

const char *MistakeDigest::caption(rules::MistakeKind kind) {
    switch (kind) {
    case rules::MistakeKind::DecimalPoint:
        return "小数点の位置のまちがい";
    case rules::MistakeKind::Other:
        return "数字のまちがい";
    case rules::MistakeKind::Form:
        return "書き方のまちがい";
    }
    // Reached only for a value outside the three kinds named above.
    return "";
}

void MistakeDigest::add(std::chrono::sys_days date, const SetDetail &set) {
    for (const ProblemDetail &problem : set.problems)
        for (const AttemptDetail &attempt : problem.attempts) {
            if (attempt.right) continue;
            // groups_ holds one group for each kind in kKinds, so the search finds the kind of the
            // wrong answer.
            Group &group = *std::find_if(groups_.begin(), groups_.end(),
                                         [&](const Group &g) { return g.kind == attempt.mistake; });
            ++group.count;
            const bool seen = std::any_of(group.examples.begin(), group.examples.end(), [&](const Example &e) {
                return e.problem == problem.problem && e.typed == attempt.typed;
            });
            // Sets come newest first, so the first five distinct pairs of problem and typed answer
            // are the newest ones. The count keeps growing past five.
            if (!seen && group.examples.size() < kExamples)
                group.examples.push_back({date, problem.problem, problem.rightAnswer, attempt.typed});
        }
}

int MistakeDigest::total() const {
    int n = 0;
    for (const Group &group : groups_) n += group.count;
    return n;
}

} // namespace mirutana::figures
