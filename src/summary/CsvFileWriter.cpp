#include "summary/CsvFileWriter.h"

#include "summary/core/SummaryCsvWriter.h"

#include <QSaveFile>

namespace mirutana::summary {

bool CsvFileWriter::write(const Summary &summary, const QString &path) {
    const std::string csv = SummaryCsvWriter::write(summary);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(csv.data(), static_cast<qint64>(csv.size()));
    return file.commit();
}

} // namespace mirutana::summary
