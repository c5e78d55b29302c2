#pragma once

#include "figures/MistakeDigest.h"
#include "figures/PupilSummary.h"
#include "figures/SetDetail.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mirutana::summary {

// Reads a pupil's sets again from their files, with every answer as typed:
// the summary keeps no typed text, which for a year's folder would not fit
// in memory. A page of sets is read at a time, and the mistakes are counted
// a bounded number of sets at a time, so that a file of a whole year costs
// no more memory than a page.
class PupilSetReader {
public:
    struct Page {
        std::vector<figures::SetDetail> sets; // the pupil's sets first … first + count − 1, newest first
        QStringList unread;                   // files that could not be read again
    };
    struct Mistakes {
        figures::MistakeDigest digest;
        QStringList unread;
    };

    static Page readPage(const QString &folder, const figures::PupilSummary &pupil, std::size_t first,
                         std::size_t count);
    static Mistakes readMistakes(const QString &folder, const figures::PupilSummary &pupil);

    // Sets held at once while the mistakes are counted.
    static constexpr std::size_t kSetsAtOnce = 20000;
};

} // namespace mirutana::summary
