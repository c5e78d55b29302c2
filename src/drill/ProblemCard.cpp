#include "drill/ProblemCard.h"

namespace mirutana::drill {
namespace {

// A number in two characters: one leading blank when it has a single digit.
std::string twoCharacterField(int n) {
    std::string digits = std::to_string(n);
    return digits.size() == 1 ? " " + digits : digits;
}

} // namespace

std::string ProblemCard::scoreLineOf(int level, int problemNumber, const std::string &marks) {
    return "レベル" + twoCharacterField(level) + " (" + twoCharacterField(problemNumber) + ")  せいせき：" + marks;
}

} // namespace mirutana::drill
