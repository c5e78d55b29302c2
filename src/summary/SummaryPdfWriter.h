#pragma once

#include "summary/core/Summary.h"

#include <QString>

namespace mirutana::summary {

// A printable report: a page per class (its pupils, the levels where they
// struggle, the levels together), then a page per pupil (the levels, the
// marks as bars, the first-try share over the days).
class SummaryPdfWriter {
public:
    // folderName is shown under every title. False when the file cannot be written.
    static bool write(const Summary &summary, const QString &path, const QString &folderName);
};

} // namespace mirutana::summary
