#pragma once

#include "figures/Summary.h"

#include <QByteArray>
#include <QString>

namespace mirutana::summary {

// A printable report: a page per class (its pupils, the levels where they
// struggle, the levels together), then a page per pupil (the levels, the
// marks as bars, the first-try share over the days).
class SummaryPdfWriter {
public:
    // The whole PDF in memory, saved by the caller like any export; empty
    // when it cannot be made. folderName is shown under every title. A
    // summary that lacks files says so on its first page. Each pupil's
    // mistakes, with examples, are read again from the files in folder.
    static QByteArray render(const figures::Summary &summary, const QString &folder);
};

} // namespace mirutana::summary
