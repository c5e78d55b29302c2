#include "summary/RecordFolderScanner.h"

#include "summary/core/RecordFileParser.h"
#include "summary/core/SummaryBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <chrono>
#include <utility>

namespace mirutana::summary {
namespace {

struct FoundFile {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool isCopy = false;
};

std::shared_ptr<const ParsedRecordFile> readFile(const QString &folder, const FoundFile &found) {
    RecordFileSource source;
    source.path = QDir(folder).relativeFilePath(found.path).toStdString();
    source.className = RecordFolderScanner::classOf(folder, found.path).toStdString();
    source.isCopy = found.isCopy;
    const QDate date = found.modified.date();
    source.modifiedDay =
        std::chrono::sys_days{std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
                              std::chrono::day{static_cast<unsigned>(date.day())}};
    source.modifiedSeconds = found.modified.time().msecsSinceStartOfDay() / 1000;
    QFile file(found.path);
    // A file that cannot be opened (removed meanwhile, no rights) reads as empty.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(RecordFolderScanner::kMaxFileBytes);
        source.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return std::make_shared<const ParsedRecordFile>(RecordFileParser::parse(source));
}

} // namespace

QString RecordFolderScanner::classOf(const QString &folder, const QString &filePath) {
    const QString relative = QDir(folder).relativeFilePath(filePath);
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    if (slash > 0) return relative.left(slash);
    return QDir(folder).dirName();
}

Summary RecordFolderScanner::scan(const QString &folder) {
    const QString root = QDir(folder).absolutePath();
    if (root != folder_) {
        cache_.clear();
        folder_ = root;
    }
    folders_ = QStringList{root};
    QList<FoundFile> found;
    QDirIterator it(root, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            folders_.append(info.absoluteFilePath());
            continue;
        }
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("rec") && suffix != QLatin1String("dat")) continue;
        found.append(
            FoundFile{info.absoluteFilePath(), info.size(), info.lastModified(), suffix == QLatin1String("dat")});
    }

    // Read what is new or changed, on all cores.
    QList<FoundFile> toRead;
    QHash<QString, Cached> kept;
    for (const FoundFile &f : found) {
        const auto cached = cache_.constFind(f.path);
        if (cached != cache_.constEnd() && cached->size == f.size && cached->modified == f.modified)
            kept.insert(f.path, *cached);
        else
            toRead.append(f);
    }
    const QList<std::shared_ptr<const ParsedRecordFile>> read =
        QtConcurrent::blockingMapped(toRead, [root](const FoundFile &f) { return readFile(root, f); });
    for (qsizetype i = 0; i < toRead.size(); ++i)
        kept.insert(toRead[i].path, Cached{toRead[i].size, toRead[i].modified, read[i]});
    cache_ = std::move(kept);

    std::sort(found.begin(), found.end(),
              [](const FoundFile &a, const FoundFile &b) { return a.modified > b.modified; });
    filesByChange_.clear();
    std::vector<const ParsedRecordFile *> files;
    files.reserve(static_cast<std::size_t>(found.size()));
    for (const FoundFile &f : found) {
        filesByChange_.append(f.path);
        files.push_back(cache_.value(f.path).parsed.get());
    }
    return SummaryBuilder::build(files);
}

} // namespace mirutana::summary
