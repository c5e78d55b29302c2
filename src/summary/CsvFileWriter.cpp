/*
 * Turns the summary into CSV bytes with SummaryCsvWriter and returns what ExportFile::save says of
 * saving them.
 */
#include "summary/CsvFileWriter.h"

#include "figures/SummaryCsvWriter.h"
#include "summary/ExportFile.h"

namespace mirutana::summary {

QString CsvFileWriter::write(const figures::Summary &summary, const QString &path) {
    const std::string csv = figures::SummaryCsvWriter::write(summary);
    return ExportFile::save(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

} // namespace mirutana::summary
