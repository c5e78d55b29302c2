#include "rules/RecordLines.h"

#include <cstdio>

namespace mirutana::rules {
namespace {

// A value as plain digits: a negative one loses its sign.
std::string unsignedDigits(long value) {
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    return std::to_string(magnitude);
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string RecordLines::HeaderLine(const std::string &name) { return "ミルタナ '" + name + "'"; }

std::string RecordLines::LevelStartLine(int level, const std::string &time) {
    return "レベル" + twoDigits(level) + ",'スタート','" + time + "'";
}

std::string RecordLines::AnswerLine(const std::string &problem, const std::string &answer, bool right, long total,
                                    long taken) {
    return "'" + problem + "','" + answer + (right ? "',○," : "',×,") + unsignedDigits(total) + "," +
           unsignedDigits(taken) + "'";
}

// One fixed text, whatever the level of the set that ends.
std::string RecordLines::MenuReturnLine(const std::string &time) {
    return "レベル01,'メニューへもどる','" + time + "'";
}

} // namespace mirutana::rules
