#pragma once

#include "fakes/WorkedExample.h"
#include "figures/RecordFileParser.h"
#include "figures/RecordFileSource.h"
#include "figures/SummaryBuilder.h"
#include "rules/Windows31J.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::figures::fixture {

// Lines as the drill writes them: Windows-31J, each ended with CR LF.
inline std::string recordBytes(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &line : lines) {
        const auto encoded = rules::Windows31J::encode(line);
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
    return {mirutana::testing::kWorkedExampleLines.begin(), mirutana::testing::kWorkedExampleLines.end()};
}

// The summary of these files, each read as the summary reads it.
inline Summary summarise(const std::vector<RecordFileSource> &sources) {
    std::vector<ParsedRecordFile> parsed;
    for (const auto &s : sources) parsed.push_back(RecordFileParser::parse(s));
    std::vector<const ParsedRecordFile *> files;
    for (const auto &p : parsed) files.push_back(&p);
    return SummaryBuilder::build(files);
}

} // namespace mirutana::figures::fixture
