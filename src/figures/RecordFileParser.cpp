/*
 * Reads one record or copy file line by line into a ParsedRecordFile. Each line is parsed; answer
 * lines giving more than kMaxAnswerSeconds are turned unreadable, and unreadable lines are
 * counted, with the first few kept to show. Readable lines go through one add step. A copy file
 * collects them, trimmed to its newest. A record file feeds a SetAssembler made at the first
 * readable line, whose spilled-over oldest sets are tallied by date into spilled. At the end the
 * pupil's name, the sets or lines and the read failure are filled in.
 */
#include "figures/RecordFileParser.h"

#include "figures/ProblemGrouper.h"
#include "figures/PupilName.h"
#include "figures/SetAssembler.h"
#include "rules/RecordFileReader.h"
#include "rules/RecordLineReader.h"
#include "rules/StringByteSource.h"

#include <optional>
#include <string_view>

namespace mirutana::figures {
namespace {

// Shortens UTF-8 text to at most `characters` characters.
std::string shorten(std::string_view text, std::size_t characters) {
    // Counts characters by their first bytes, skipping UTF-8 continuation bytes (10xxxxxx), so the
    // cut falls just before the first byte of character number characters + 1. Example: 2 and
    // "abc" give "ab…", while a text of exactly 2 characters is returned whole.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == characters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A file without its header line: the name its file name gives.
std::string fallbackPupil(const RecordFileSource &source, const std::optional<rules::RecordFileName> &fileName) {
    // Copy files have no parsed file name, so they always get the stem, as does a record file
    // whose name does not parse.
    return fileName ? fileName->name : rules::RecordFileName::stem(fileNameOf(source.path));
}

} // namespace

ParsedRecordFile RecordFileParser::parse(const RecordFileSource &source) {
    rules::StringByteSource bytes(source.bytes);
    return parse(source, bytes);
}

ParsedRecordFile RecordFileParser::parse(const RecordFileSource &source, rules::ByteSource &bytes) {
    return parse(source, bytes, Limits{});
}

ParsedRecordFile RecordFileParser::parse(const RecordFileSource &source, rules::ByteSource &bytes,
                                         const Limits &limits) {
    const auto fileName = source.isCopy ? std::nullopt : rules::RecordFileName::parse(fileNameOf(source.path));
    ParsedRecordFile parsed;
    parsed.path = source.path;
    parsed.className = source.className;
    parsed.isCopy = source.isCopy;
    parsed.dating = SetDating(source, fileName);

    // A record file is grouped into sets as it is read; a copy file keeps its
    // lines (small, without their text) until the record files are known.
    std::vector<NumberedLine> lines;
    std::optional<SetAssembler> assembler;
    const auto add = [&](NumberedLine &&numbered) {
        if (source.isCopy) {
            lines.push_back(std::move(numbered));
            // Trimming only at twice the limit, and then back down to the limit, keeps erasing
            // from the front rare. With 100000 kept, the 200000th line drops the oldest 100000. A
            // limit of 0 keeps every line.
            if (limits.copyLinesKept > 0 && lines.size() >= 2 * limits.copyLinesKept) {
                const auto dropped = static_cast<std::ptrdiff_t>(lines.size() - limits.copyLinesKept);
                lines.erase(lines.begin(), lines.begin() + dropped);
                parsed.copyLinesDropped += static_cast<int>(dropped);
            }
            return;
        }
        // The assembler is made at the first readable line, so a header that comes before it has
        // already set the pupil name the sets are given.
        if (!assembler) {
            const std::string pupil = parsed.pupil.empty() ? fallbackPupil(source, fileName) : parsed.pupil;
            assembler.emplace(pupil, parsed.className, parsed.path, false, parsed.dating);
            if (limits.setsKept > 0)
                assembler->spillOver(limits.setsKept, [&parsed](PracticeSet &&set) {
                    parsed.spilled[set.date].add(set, ProblemGrouper::group(set));
                    parsed.spilledStarts.mark(set.date, set.level, set.startSeconds);
                    ++parsed.spilledSets;
                });
        }
        assembler->add(numbered);
    };

    rules::RecordFileReader reader(bytes);
    rules::RecordFileReader::Line read;
    while (reader.next(read)) {
        rules::RecordLine line = read.tooLong ? rules::RecordLine{} : rules::RecordLineReader::read(read.text);
        // Seconds beyond a day are no time the drill writes: such a line is
        // damaged, and taken into a median it would move it.
        const bool timeOutOfRange = line.kind == rules::RecordLineKind::Answer &&
                                    (line.total > kMaxAnswerSeconds || line.taken > kMaxAnswerSeconds);
        if (timeOutOfRange) line.kind = rules::RecordLineKind::Unreadable;
        if (line.kind == rules::RecordLineKind::Unreadable) {
            const char *note = read.tooLong ? "（長すぎる行）" : timeOutOfRange ? "（ありえない秒数）" : "";
            if (parsed.unreadable.size() < kUnreadableShown)
                parsed.unreadable.push_back(
                    {source.path, read.number, note + shorten(read.text, kUnreadableTextLength)});
            ++parsed.unreadableCount;
            continue;
        }
        // Only the first header names the pupil, and in a record file only if no other readable
        // line came before it.
        if (line.kind == rules::RecordLineKind::Header && parsed.pupil.empty() && !assembler)
            parsed.pupil = PupilName::of(line.name, fallbackPupil(source, fileName));
        add(NumberedLine::of(read.number, read.text, line));
    }
    parsed.readFailed = reader.failed();
    if (parsed.pupil.empty()) parsed.pupil = fallbackPupil(source, fileName);

    if (source.isCopy) {
        parsed.lines = std::move(lines);
    } else if (assembler) {
        parsed.sets = assembler->finish();
        parsed.linesOutsideSets = assembler->linesOutsideSets();
    }
    return parsed;
}

} // namespace mirutana::figures
