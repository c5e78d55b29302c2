#pragma once

#include <string>

namespace mirutana::drill {

// What a band's card shows for one problem: the score line with the level,
// the problem's number and the marks of the recent problems, the prompt and
// the problem. Where and how is the window's business.
struct ProblemCard {
    static constexpr const char *kPrompt = "次の計算をしましょう。";

    std::string scoreLine;
    std::string prompt = kPrompt;
    std::string problem;

    // "レベル 4 ( 6)  せいせき：○△○×○" for level 4, problem 6 and those marks.
    static std::string scoreLineOf(int level, int problemNumber, const std::string &marks);
};

} // namespace mirutana::drill
