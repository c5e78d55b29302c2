#pragma once

#include "figures/Summary.h"

#include <QString>

namespace mirutana::summary {

// Saves the summary's CSV (see ExportFile for how).
class CsvFileWriter {
public:
    // Empty when saved; otherwise what went wrong.
    static QString write(const figures::Summary &summary, const QString &path);
};

} // namespace mirutana::summary
