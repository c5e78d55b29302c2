#include "figures/SummaryBuilder.h"

#include "figures/CopyFileFilter.h"
#include "figures/RecordSetIndex.h"
#include "figures/SetAssembler.h"
#include "figures/SetMerger.h"
#include "figures/SummaryCalculator.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_set>

namespace mirutana::figures {

std::string SummaryBuilder::classOfCopy(const ParsedRecordFile &copy, const RecordSetIndex &records) {
    const std::vector<std::string> classes = records.classesOf(copy.pupil);
    // A copy folder inside a class belongs to that class whenever the class
    // has the pupil's record files, whatever the copy holds: a set still
    // going matches no class's finished sets and must not wander off.
    if (classes.empty() || std::find(classes.begin(), classes.end(), copy.className) != classes.end())
        return copy.className;
    if (classes.size() == 1) return classes.front();
    // A copy folder shared above the classes, with pupils of one name in
    // several: the class whose record files hold most of the copy's answer
    // lines (namesakes may start sets in the same second, but their lines,
    // with their times, differ), then most of its level starts (ended or
    // not), then the fewest lines left over.
    std::string best = copy.className;
    std::tuple<std::size_t, std::size_t, std::size_t> bestScore{0, 0, 0};
    bool any = false;
    for (const std::string &className : classes) {
        std::unordered_set<std::uint64_t> answers;
        for (const PracticeSet *set : records.ofPupil(className, copy.pupil))
            for (const AnswerAttempt &answer : set->answers) answers.insert(answer.text);
        std::size_t matched = 0;
        std::size_t starts = 0;
        for (const NumberedLine &line : copy.lines) {
            if (line.kind == rules::RecordLineKind::Answer && answers.contains(line.answer.text)) ++matched;
            if (line.kind == rules::RecordLineKind::LevelStart &&
                !records
                     .startedAtAbout(className, copy.pupil, copy.dating.dateOf(line.seconds), line.level, line.seconds)
                     .empty())
                ++starts;
        }
        const std::size_t left =
            CopyFileFilter::remaining(className, copy.pupil, copy.dating, copy.lines, records).size();
        const std::tuple<std::size_t, std::size_t, std::size_t> score{matched, starts, copy.lines.size() - left};
        if (!any || score > bestScore) {
            best = className;
            bestScore = score;
            any = true;
        }
    }
    return best;
}

SummaryBuilder::Part SummaryBuilder::buildPart(const std::vector<const ParsedRecordFile *> &files,
                                               const SummaryPeriod &period) {
    Part part;
    RecordSetIndex records;
    // The index is for matching copy files; without any it is left empty.
    const bool copies = std::any_of(files.begin(), files.end(), [](const auto *file) { return file->isCopy; });
    std::vector<const PracticeSet *> sets;
    // The sets a huge record file counted as it read them: by date, and
    // their starts, which its copy's sets are matched with.
    std::map<SummaryCalculator::PupilKey, PupilTally> counted;
    std::vector<const ParsedRecordFile *> spilling;
    for (const ParsedRecordFile *file : files) {
        if (file->isCopy) continue;
        ++part.recordFiles;
        part.linesOutsideSets += file->linesOutsideSets;
        for (const PracticeSet &set : file->sets) {
            if (copies) records.add(set);
            sets.push_back(&set);
        }
        if (file->spilledSets == 0) continue;
        spilling.push_back(file);
        const SummaryCalculator::PupilKey key{file->className, file->pupil};
        for (const auto &[date, tally] : file->spilled) {
            if (!part.newestDay || *part.newestDay < date) part.newestDay = date;
            if (!period.contains(date)) continue;
            counted[key].add(tally);
            part.sets += tally.sets;
        }
    }

    std::deque<std::deque<PracticeSet>> copySets; // keeps the copies' sets in place
    for (const ParsedRecordFile *file : files) {
        if (!file->isCopy) continue;
        ++part.copyFiles;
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
        part.linesOutsideSets += assembler.linesOutsideSets();
        for (const PracticeSet &set : copySets.back()) {
            const bool spilled = std::any_of(spilling.begin(), spilling.end(), [&](const ParsedRecordFile *record) {
                return record->className == set.className &&
                       record->spilledStarts.hasOnOrBefore(set.date, set.level, set.startSeconds);
            });
            if (spilled)
                ++part.duplicateSets;
            else
                sets.push_back(&set);
        }
    }

    int merged = 0;
    auto kept = SetMerger::merge(std::move(sets), merged);
    part.duplicateSets += merged;
    for (const PracticeSet *set : kept)
        if (!part.newestDay || *part.newestDay < set->date) part.newestDay = set->date;
    if (!period.isAll()) std::erase_if(kept, [&](const PracticeSet *set) { return !period.contains(set->date); });
    part.sets += static_cast<int>(kept.size());
    part.pupils = SummaryCalculator::pupilsOf(kept, counted);
    return part;
}

Summary SummaryBuilder::assemble(const std::vector<const Part *> &parts,
                                 const std::vector<const ParsedRecordFile *> &files, const SummaryOptions &options) {
    Summary summary;
    summary.period = options.period;
    std::vector<const PupilResult *> pupils;
    for (const Part *part : parts) {
        summary.recordFiles += part->recordFiles;
        summary.copyFiles += part->copyFiles;
        summary.sets += part->sets;
        summary.duplicateSets += part->duplicateSets;
        summary.linesOutsideSets += part->linesOutsideSets;
        if (part->newestDay && (!summary.newestDay || *summary.newestDay < *part->newestDay))
            summary.newestDay = part->newestDay;
        for (const PupilResult &pupil : part->pupils) pupils.push_back(&pupil);
    }
    std::sort(pupils.begin(), pupils.end(), [](const PupilResult *a, const PupilResult *b) {
        return std::tie(a->pupil.className, a->pupil.name) < std::tie(b->pupil.className, b->pupil.name);
    });
    SummaryCalculator::assemble(pupils, summary, options.now);

    for (const ParsedRecordFile *file : files) {
        if (file->readFailed) summary.unreadFiles.push_back({file->path, "読んでいる途中で読めなくなりました"});
        summary.unreadableLines += file->unreadableCount;
        summary.unreadable.insert(summary.unreadable.end(), file->unreadable.begin(), file->unreadable.end());
    }
    std::sort(summary.unreadable.begin(), summary.unreadable.end(), [](const auto &a, const auto &b) {
        return std::tie(a.path, a.lineNumber) < std::tie(b.path, b.lineNumber);
    });
    if (summary.unreadable.size() > kUnreadableShown) summary.unreadable.resize(kUnreadableShown);
    return summary;
}

Summary SummaryBuilder::build(const std::vector<const ParsedRecordFile *> &files, const SummaryOptions &options) {
    std::map<std::string, std::vector<const ParsedRecordFile *>> byPupil;
    for (const ParsedRecordFile *file : files) byPupil[file->pupil].push_back(file);
    std::vector<Part> parts;
    parts.reserve(byPupil.size());
    for (const auto &[pupil, pupilFiles] : byPupil) parts.push_back(buildPart(pupilFiles, options.period));
    std::vector<const Part *> pointers;
    for (const Part &part : parts) pointers.push_back(&part);
    return assemble(pointers, files, options);
}

} // namespace mirutana::figures
