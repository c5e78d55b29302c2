/*
 * Turns one file's Windows-31J bytes into numbered readable lines, and for record files into the
 * sets assembled from them. Copy files keep their lines so that SummaryBuilder can filter them
 * against the record files. Every unreadable line is counted, but only the first ones up to the
 * cap are kept, each shortened.
 */
#include "summary/core/RecordFileParser.h"

#include "records/Windows31J.h"
#include "summary/core/RecordLineReader.h"
#include "summary/core/SetAssembler.h"

#include <string_view>

namespace mirutana::summary {
namespace {

// Shortens UTF-8 text to at most `characters` characters.
std::string shorten(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips UTF-8 continuation bytes so that each character counts once, at its lead byte.
        // With 3 characters, "abcde" is cut before its fourth lead byte, which gives "abc…".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == characters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

ParsedRecordFile RecordFileParser::parse(const RecordFileSource &source) {
    const auto fileName = source.isCopy ? std::nullopt : RecordFileName::parse(fileNameOf(source.path));
    ParsedRecordFile parsed;
    parsed.path = source.path;
    parsed.className = source.className;
    parsed.isCopy = source.isCopy;
    parsed.dating = SetDating(source, fileName);

    const std::string text = Windows31J::decode(source.bytes);
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3); // saved again by an editor
    std::vector<NumberedLine> lines;
    int number = 0;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view piece = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // The number rises before empty lines are skipped, so it stays the line's place in the
        // file. A trailing CR from a CR LF ending is removed.
        ++number;
        if (piece.ends_with('\r')) piece.remove_suffix(1);
        if (piece.empty()) continue;
        RecordLine line = RecordLineReader::read(piece);
        if (line.kind == RecordLineKind::Unreadable) {
            if (parsed.unreadable.size() < kUnreadableShown)
                parsed.unreadable.push_back({source.path, number, shorten(piece, kUnreadableTextLength)});
            ++parsed.unreadableCount;
            continue;
        }
        if (line.kind == RecordLineKind::Header && parsed.pupil.empty()) parsed.pupil = line.name;
        lines.push_back(NumberedLine{number, std::string(piece), std::move(line)});
    }
    // A file with no header line naming the pupil takes the name parsed from its file name, or
    // else the file name's stem, as copies always do.
    if (parsed.pupil.empty()) parsed.pupil = fileName ? fileName->name : RecordFileName::stem(fileNameOf(source.path));

    if (source.isCopy) {
        parsed.lines = std::move(lines);
    } else {
        SetAssembler assembler(parsed.pupil, parsed.className, parsed.path, false, parsed.dating);
        for (const auto &line : lines) assembler.add(line);
        parsed.sets = assembler.finish();
        parsed.linesOutsideSets = assembler.linesOutsideSets();
    }
    return parsed;
}

} // namespace mirutana::summary
