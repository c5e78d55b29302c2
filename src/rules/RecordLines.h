#pragma once

#include <string>

namespace mirutana::rules {

// The four kinds of line of a record file (UTF-8 here; written as
// Windows-31J). Values are put in as they are: nothing is quoted.
struct RecordLines {
    static std::string HeaderLine(const std::string &name);
    // time: "hh:mm:ss"
    static std::string LevelStartLine(int level, const std::string &time);
    // problem: the problem text with its trailing blank. total and taken are
    // written as plain digits, without a sign.
    static std::string AnswerLine(const std::string &problem, const std::string &answer, bool right, long total,
                                  long taken);
    static std::string MenuReturnLine(const std::string &time);
};

} // namespace mirutana::rules
