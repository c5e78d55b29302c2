#pragma once

#include "records/Windows31J.h"
#include "summary/core/RecordFileSource.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::summary::fixture {

// Lines as the drill writes them: Windows-31J, each ended with CR LF.
inline std::string recordBytes(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &line : lines) {
        const auto encoded = Windows31J::encode(line);
        if (!encoded) throw std::invalid_argument("not Windows-31J: " + line);
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

inline std::chrono::sys_days day(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

// A file of the folder, last changed on the given day at the given time.
inline RecordFileSource source(const std::string &path, const std::string &className,
                               const std::vector<std::string> &lines, std::chrono::sys_days modified,
                               int modifiedSeconds = 18 * 3600) {
    RecordFileSource s;
    s.path = path;
    s.className = className;
    s.isCopy = path.size() >= 4 && (path.ends_with(".dat") || path.ends_with(".DAT"));
    s.modifiedDay = modified;
    s.modifiedSeconds = modifiedSeconds;
    s.bytes = recordBytes(lines);
    return s;
}

// The worked example of the drill's record files: さくら signs in on 15 June
// at 09:05, does a set of five at level 1 (the third problem right at the
// second attempt) and leaves a level-2 set after one problem.
inline std::vector<std::string> sakuraLines() {
    return {"ミルタナ 'さくら'",
            "レベル01,'スタート','09:05:40'",
            "'0.4 X 3 = ','1.2',○,8,8'",
            "'0.7 X 4 = ','2.8',○,19,11'",
            "'0.9 X 6 = ','5.6',×,33,14'",
            "'0.9 X 6 = ','5.4',○,40,21'",
            "'0.3 X 9 = ','2.7',○,47,7'",
            "'0.5 X 3 = ','1.5',○,53,6'",
            "レベル01,'メニューへもどる','09:06:33'",
            "レベル02,'スタート','09:06:41'",
            "'3.6 X 7 = ','25.2',○,12,12'",
            "レベル01,'メニューへもどる','09:06:58'"};
}

} // namespace mirutana::summary::fixture
