#pragma once

#include "figures/SetDetail.h"
#include "rules/MistakeKind.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace mirutana::figures {

// A pupil's wrong answers grouped by what went wrong, each kind with its
// newest examples, so that the teacher sees 12 typed for 1.2, not a count.
class MistakeDigest {
public:
    static constexpr std::size_t kExamples = 5;

    struct Example {
        std::chrono::sys_days date{};
        std::string problem;     // "0.4 X 3"
        std::string rightAnswer; // "1.2"
        std::string typed;       // "12"
    };
    struct Group {
        rules::MistakeKind kind = rules::MistakeKind::Other;
        int count = 0;
        std::vector<Example> examples; // newest first, no two alike
    };

    // The kinds in the order the teacher reads them: the point, the digits,
    // the written form.
    static constexpr std::array<rules::MistakeKind, 3> kKinds{rules::MistakeKind::DecimalPoint,
                                                              rules::MistakeKind::Other, rules::MistakeKind::Form};
    static const char *caption(rules::MistakeKind kind);

    // Adds the wrong answers of a set; sets are added newest first.
    void add(std::chrono::sys_days date, const SetDetail &set);
    const std::array<Group, 3> &groups() const { return groups_; }
    int total() const;

private:
    std::array<Group, 3> groups_{Group{kKinds[0], 0, {}}, Group{kKinds[1], 0, {}}, Group{kKinds[2], 0, {}}};
};

} // namespace mirutana::figures
