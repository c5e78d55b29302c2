#include "summary/PupilSetReader.h"

#include "figures/SetDetailReader.h"
#include "summary/QFileByteSource.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace mirutana::summary {

PupilSetReader::Page PupilSetReader::readPage(const QString &folder, const PupilSummary &pupil, std::size_t first,
                                              std::size_t count) {
    Page page;
    const std::vector<SetOverview> &sets = pupil.sets();
    first = std::min(first, sets.size());
    const std::size_t last = std::min(sets.size(), first + count);
    page.sets.resize(last - first);
    // Each file once, for all the page's sets in it.
    std::map<std::string, std::set<int>> starts;
    for (std::size_t i = first; i < last; ++i) starts[sets[i].sourcePath()].insert(sets[i].lineNumber);
    std::map<std::string, std::map<int, SetDetail>> read;
    for (const auto &[path, lines] : starts) {
        QFile file(QDir(folder).filePath(QString::fromStdString(path)));
        if (!file.open(QIODevice::ReadOnly)) {
            page.unread << QString::fromStdString(path);
            continue;
        }
        QFileByteSource bytes(file);
        read[path] = SetDetailReader::read(bytes, lines);
    }
    for (std::size_t i = first; i < last; ++i) {
        const auto file = read.find(sets[i].sourcePath());
        if (file == read.end()) continue;
        auto detail = file->second.find(sets[i].lineNumber);
        if (detail != file->second.end()) page.sets[i - first] = std::move(detail->second);
    }
    return page;
}

PupilSetReader::Mistakes PupilSetReader::readMistakes(const QString &folder, const PupilSummary &pupil) {
    Mistakes mistakes;
    const std::vector<SetOverview> &sets = pupil.sets();
    // Newest first, as the digest keeps its newest examples.
    for (std::size_t first = 0; first < sets.size(); first += kSetsAtOnce) {
        Page page = readPage(folder, pupil, first, kSetsAtOnce);
        for (std::size_t i = 0; i < page.sets.size(); ++i) mistakes.digest.add(sets[first + i].date, page.sets[i]);
        for (const QString &file : page.unread)
            if (!mistakes.unread.contains(file)) mistakes.unread << file;
    }
    return mistakes;
}

} // namespace mirutana::summary
