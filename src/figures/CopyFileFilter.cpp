#include "figures/CopyFileFilter.h"

#include <algorithm>
#include <utility>

namespace mirutana::figures {
namespace {

// A set of the copy file that a record file also holds: the record sets it
// may be, each with the index of the answer line expected next.
using Candidates = std::vector<std::pair<const PracticeSet *, std::size_t>>;

bool follow(Candidates &candidates, std::uint64_t text) {
    Candidates next;
    for (const auto &[set, index] : candidates)
        if (index < set->answers.size() && set->answers[index].text == text) next.emplace_back(set, index + 1);
    if (next.empty()) return false;
    candidates = std::move(next);
    return true;
}

} // namespace

std::vector<NumberedLine> CopyFileFilter::remaining(const std::string &className, const std::string &pupil,
                                                    const SetDating &dating, const std::vector<NumberedLine> &lines,
                                                    const RecordSetIndex &records) {
    std::vector<NumberedLine> kept;
    std::vector<Candidates> active;
    bool seenStart = false;
    for (const auto &numbered : lines) {
        const NumberedLine &line = numbered;
        bool known = false;
        switch (line.kind) {
        case rules::RecordLineKind::LevelStart: {
            seenStart = true;
            Candidates candidates;
            // Only a set ended by its menu return is surely all there; a record file copied
            // during the lesson may hold less of a set than the copy file, so
            // such a set is read from the copy too and the longer one kept.
            for (const PracticeSet *set :
                 records.startedAtAbout(className, pupil, dating.dateOf(line.seconds), line.level, line.seconds))
                if (set->ended) candidates.emplace_back(set, 0);
            if (!candidates.empty()) {
                active.push_back(std::move(candidates));
                known = true;
            }
            break;
        }
        case rules::RecordLineKind::Answer:
            for (auto it = active.rbegin(); it != active.rend() && !known; ++it)
                known = follow(*it, numbered.answer.text);
            if (!known && !seenStart) {
                // Before the copy's first level start: the answers of a set
                // another band started before this sign-in replaced the copy.
                Candidates candidates;
                for (const PracticeSet *set : records.ofPupil(className, pupil))
                    for (std::size_t i = 0; i < set->answers.size(); ++i)
                        if (set->answers[i].text == numbered.answer.text) candidates.emplace_back(set, i + 1);
                if (!candidates.empty()) {
                    active.push_back(std::move(candidates));
                    known = true;
                }
            }
            break;
        case rules::RecordLineKind::MenuReturn:
            for (std::size_t i = active.size(); i-- > 0;) {
                const bool ends = std::any_of(active[i].begin(), active[i].end(), [](const auto &candidate) {
                    return candidate.first->ended && candidate.second == candidate.first->answers.size();
                });
                if (ends) {
                    active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
                    known = true;
                    break;
                }
            }
            break;
        case rules::RecordLineKind::Header:
        case rules::RecordLineKind::Unreadable:
            known = true; // carries nothing for the sets
            break;
        }
        if (!known) kept.push_back(numbered);
    }
    return kept;
}

} // namespace mirutana::figures
