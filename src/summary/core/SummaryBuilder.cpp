/*
 * Builds a folder's summary in a fixed order. First come the record files' sets, indexed when any
 * copy exists. Then each copy file is given a class, filtered down to the lines its record files
 * lack and assembled into sets. Next SetMerger drops duplicates, the period filter applies, and
 * SummaryCalculator fills in the figures. Unread files and unreadable lines from all files are
 * gathered last.
 */
#include "summary/core/SummaryBuilder.h"

#include "summary/core/CopyFileFilter.h"
#include "summary/core/RecordSetIndex.h"
#include "summary/core/SetAssembler.h"
#include "summary/core/SetMerger.h"
#include "summary/core/SummaryCalculator.h"

#include <algorithm>
#include <deque>
#include <tuple>

namespace mirutana::summary {

std::string SummaryBuilder::classOfCopy(const ParsedRecordFile &copy, const RecordSetIndex &records) {
    const std::vector<std::string> classes = records.classesOf(copy.pupil);
    if (classes.empty()) return copy.className;
    if (classes.size() == 1) return classes.front();
    // Pupils of one name in several classes: the class whose record files
    // hold most of the copy's lines, else the copy's own place.
    std::string best = copy.className;
    // The count starts at all the copy's lines, so a class must leave strictly fewer to win. On a
    // tie the earlier class in `classesOf` order stays, and when no class matches any line the
    // copy keeps its own class.
    std::size_t fewestLeft = copy.lines.size();
    for (const std::string &className : classes) {
        const std::size_t left =
            CopyFileFilter::remaining(className, copy.pupil, copy.dating, copy.lines, records).size();
        if (left < fewestLeft) {
            best = className;
            fewestLeft = left;
        }
    }
    return best;
}

Summary SummaryBuilder::build(const std::vector<const ParsedRecordFile *> &files, const SummaryOptions &options) {
    Summary summary;
    RecordSetIndex records;
    // The index is for matching copy files; without any it is left empty.
    const bool copies = std::any_of(files.begin(), files.end(), [](const auto *file) { return file->isCopy; });
    std::vector<const PracticeSet *> sets;
    for (const ParsedRecordFile *file : files) {
        if (file->isCopy) continue;
        ++summary.recordFiles;
        summary.linesOutsideSets += file->linesOutsideSets;
        for (const PracticeSet &set : file->sets) {
            if (copies) records.add(set);
            sets.push_back(&set);
        }
    }

    // Pushing onto a deque leaves earlier elements where they are, so the pointers already in
    // `sets` into earlier copies' sets stay valid.
    std::deque<std::deque<PracticeSet>> copySets; // keeps the copies' sets in place
    for (const ParsedRecordFile *file : files) {
        if (!file->isCopy) continue;
        ++summary.copyFiles;
        const std::string className = classOfCopy(*file, records);
        SetAssembler assembler(file->pupil, className, file->path, true, file->dating);
        for (const NumberedLine &line :
             CopyFileFilter::remaining(className, file->pupil, file->dating, file->lines, records))
            assembler.add(line);
        copySets.push_back(assembler.finish());
        // A copy's date is only its last change: a set that is the same work
        // as a record file's takes that file's date, so the two count once.
        for (PracticeSet &set : copySets.back())
            for (const PracticeSet *record :
                 records.startedAtAbout(set.className, set.pupil, set.date, set.level, set.startSeconds))
                if (SetMerger::oneBeginsTheOther(set, *record)) set.date = record->date;
        summary.linesOutsideSets += assembler.linesOutsideSets();
        for (const PracticeSet &set : copySets.back()) sets.push_back(&set);
    }

    // The copy sets' dates were aligned above before this merge, because sets only count as the
    // same work when they fall on the same day.
    auto kept = SetMerger::merge(std::move(sets), summary.duplicateSets);
    for (const PracticeSet *set : kept)
        if (!summary.newestDay || *summary.newestDay < set->date) summary.newestDay = set->date;
    summary.period = options.period;
    if (!options.period.isAll())
        std::erase_if(kept, [&](const PracticeSet *set) { return !options.period.contains(set->date); });
    summary.sets = static_cast<int>(kept.size());
    SummaryCalculator::calculate(kept, summary, options.now);

    for (const ParsedRecordFile *file : files) {
        if (file->readFailed) summary.unreadFiles.push_back({file->path, "読んでいる途中で読めなくなりました"});
        summary.unreadableLines += file->unreadableCount;
        summary.unreadable.insert(summary.unreadable.end(), file->unreadable.begin(), file->unreadable.end());
    }
    // Sorting by path and line before cutting to kUnreadableShown keeps the same lines shown
    // whatever order the files came in.
    std::sort(summary.unreadable.begin(), summary.unreadable.end(), [](const auto &a, const auto &b) {
        return std::tie(a.path, a.lineNumber) < std::tie(b.path, b.lineNumber);
    });
    if (summary.unreadable.size() > kUnreadableShown) summary.unreadable.resize(kUnreadableShown);
    return summary;
}

} // namespace mirutana::summary
