#pragma once

#include "summary/core/Summary.h"

#include <QString>

namespace mirutana::summary {

// Saves the summary's CSV; the file is replaced only once it is complete.
class CsvFileWriter {
public:
    static bool write(const Summary &summary, const QString &path);
};

} // namespace mirutana::summary
