#include "drill/Problem.h"

#include <algorithm>

namespace mirutana {

int Problem::nextAttemptNumber() const { return std::min(static_cast<int>(attempts.size()) + 1, SetRules::kAttempts); }

std::string Problem::mark() const { return std::string(resultMark(result)); }

} // namespace mirutana
