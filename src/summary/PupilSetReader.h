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
// in memory, and one pupil's files are few.
class PupilSetReader {
public:
    struct Result {
        std::vector<SetDetail> sets; // alongside the pupil's sets, newest first
        MistakeDigest mistakes;
        QStringList unread; // files that could not be read again
    };

    static Result read(const QString &folder, const PupilSummary &pupil);
};

} // namespace mirutana::summary
