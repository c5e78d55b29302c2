#include "summary/PupilSetReader.h"

#include "figures/SetDetailReader.h"
#include "summary/QFileByteSource.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>

namespace mirutana::summary {

PupilSetReader::Result PupilSetReader::read(const QString &folder, const PupilSummary &pupil) {
    Result result;
    result.sets.resize(pupil.sets().size());
    // Each file once, for all its sets.
    std::map<std::string, std::set<int>> starts;
    for (const SetOverview &set : pupil.sets()) starts[set.sourcePath()].insert(set.lineNumber);
    std::map<std::string, std::map<int, SetDetail>> read;
    for (const auto &[path, lines] : starts) {
        QFile file(QDir(folder).filePath(QString::fromStdString(path)));
        if (!file.open(QIODevice::ReadOnly)) {
            result.unread << QString::fromStdString(path);
            continue;
        }
        QFileByteSource bytes(file);
        read[path] = SetDetailReader::read(bytes, lines);
    }
    for (std::size_t i = 0; i < pupil.sets().size(); ++i) {
        const SetOverview &set = pupil.sets()[i];
        const auto file = read.find(set.sourcePath());
        if (file == read.end()) continue;
        const auto detail = file->second.find(set.lineNumber);
        if (detail == file->second.end()) continue;
        result.sets[i] = detail->second;
        result.mistakes.add(set.date, result.sets[i]);
    }
    return result;
}

} // namespace mirutana::summary
