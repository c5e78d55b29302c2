#pragma once

#include "figures/ParsedRecordFile.h"
#include "figures/RecordFileSource.h"
#include "rules/ByteSource.h"

namespace mirutana::figures {

// Reads a file line by line (Windows-31J or UTF-8, CR LF or LF) in bounded
// memory. Damaged files are read as far as they go: a byte that is no
// character becomes U+FFFD, a line that fits no kind is counted as
// unreadable, a last line cut off in the middle is just such a line. A file
// whose reading fails is marked so, never taken for whole. Safe to run for
// many files at once.
class RecordFileParser {
public:
    static ParsedRecordFile parse(const RecordFileSource &source, rules::ByteSource &bytes);
    // The bytes of the source itself.
    static ParsedRecordFile parse(const RecordFileSource &source);

    // The memory a file takes is bounded: a record file keeps its newest
    // sets, between kSetsKept and twice as many, and counts the older ones
    // as it reads them (ParsedRecordFile::spilled); a copy file keeps its
    // newest lines, between kCopyLinesKept and twice as many. A lesson's
    // file holds a few dozen sets; these are files appended to for years,
    // or damaged.
    static constexpr std::size_t kSetsKept = 1000;
    static constexpr std::size_t kCopyLinesKept = 100000;
    struct Limits {
        std::size_t setsKept = kSetsKept;
        std::size_t copyLinesKept = kCopyLinesKept;
    };
    static ParsedRecordFile parse(const RecordFileSource &source, rules::ByteSource &bytes, const Limits &limits);

    // Unreadable lines kept per file to show; all of them are counted.
    static constexpr std::size_t kUnreadableShown = 20;
    // The longest time an answer line may give: a problem left open longer
    // than a day is no lesson's, and a larger figure is a damaged line.
    static constexpr long long kMaxAnswerSeconds = 24 * 3600;
    // Characters of an unreadable line kept to show.
    static constexpr std::size_t kUnreadableTextLength = 120;
};

} // namespace mirutana::figures
