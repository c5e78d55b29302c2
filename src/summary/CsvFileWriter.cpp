#include "summary/CsvFileWriter.h"

#include "figures/SummaryCsvWriter.h"
#include "summary/ExportFile.h"

namespace mirutana::summary {

QString CsvFileWriter::write(const Summary &summary, const QString &path) {
    const std::string csv = SummaryCsvWriter::write(summary);
    return ExportFile::save(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

} // namespace mirutana::summary
