#include "summary/PupilSetReader.h"

#include "figures/SetDetailReader.h"
#include "platform/NativeFolder.h"
#include "rules/Utf8.h"
#include "rules/Windows31J.h"
#include "summary/HandInReader.h"
#include "summary/QFileByteSource.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace mirutana::summary {
namespace {

// How a name's bytes read in the summary: UTF-8, or else Windows-31J (a zip
// made on Windows unpacks its names so).
std::string shownName(const QByteArray &name) {
    const std::string_view bytes(name.constData(), static_cast<std::size_t>(name.size()));
    return rules::Utf8::decode(bytes) ? std::string(bytes) : rules::Windows31J::decode(bytes);
}

// The path's own bytes, where a part of it is named in bytes that are no
// UTF-8 and the summary shows it decoded; empty when no such file is there.
// A folder may hold a name in UTF-8 and the same name in Windows-31J, so
// every way is tried.
QByteArray nativePath(const QByteArray &native, const std::string &path) {
    const std::size_t slash = path.find('/');
    const std::string part = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    std::vector<QByteArray> candidates{native + '/' + QByteArray::fromStdString(part)};
    if (const auto entries = platform::NativeFolder::list(native))
        for (const platform::NativeFolder::Entry &entry : *entries)
            if (!rules::Utf8::decode(
                    std::string_view(entry.name.constData(), static_cast<std::size_t>(entry.name.size()))) &&
                shownName(entry.name) == part)
                candidates.push_back(native + '/' + entry.name);
    for (const QByteArray &candidate : candidates) {
        if (platform::NativeFolder::lookUpError(candidate) != 0) continue;
        if (slash == std::string::npos) return candidate;
        if (QByteArray found = nativePath(candidate, rest); !found.isEmpty()) return found;
    }
    return {};
}

bool open(QFile &file, const QString &folder, const std::string &path) {
    file.setFileName(QDir(folder).filePath(QString::fromStdString(path)));
    if (file.open(QIODevice::ReadOnly)) return true;
    const QByteArray native = nativePath(QFile::encodeName(folder), path);
    if (native.isEmpty()) return false;
    const int handle = platform::NativeFolder::openForReading(native);
    return handle >= 0 && file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

} // namespace

PupilSetReader::Page PupilSetReader::readPage(const QString &folder, const figures::PupilSummary &pupil,
                                              std::size_t first, std::size_t count) {
    Page page;
    const std::vector<figures::SetOverview> &sets = pupil.sets();
    first = std::min(first, sets.size());
    const std::size_t last = std::min(sets.size(), first + count);
    page.sets.resize(last - first);
    // Each file once, for all the page's sets in it.
    std::map<std::string, std::set<int>> starts;
    for (std::size_t i = first; i < last; ++i) starts[sets[i].sourcePath()].insert(sets[i].lineNumber);
    std::map<std::string, std::map<int, figures::SetDetail>> read;
    for (const auto &[path, lines] : starts) {
        QFile file;
        if (open(file, folder, path)) {
            QFileByteSource bytes(file);
            read[path] = figures::SetDetailReader::read(bytes, lines);
            continue;
        }
        // A file handed in in a zip of the folder.
        // (Named again: clang 14 does not let a lambda capture a structured binding.)
        const std::string &entry = path;
        const std::set<int> &wanted = lines;
        const auto inZip = [&](rules::ByteSource &bytes) {
            read[entry] = figures::SetDetailReader::read(bytes, wanted);
        };
        if (!HandInReader::readEntry(folder, path, inZip)) page.unread << QString::fromStdString(path);
    }
    for (std::size_t i = first; i < last; ++i) {
        const auto file = read.find(sets[i].sourcePath());
        if (file == read.end()) continue;
        auto detail = file->second.find(sets[i].lineNumber);
        if (detail != file->second.end()) page.sets[i - first] = std::move(detail->second);
    }
    return page;
}

PupilSetReader::Mistakes PupilSetReader::readMistakes(const QString &folder, const figures::PupilSummary &pupil) {
    Mistakes mistakes;
    const std::vector<figures::SetOverview> &sets = pupil.sets();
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
