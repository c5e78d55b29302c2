#include "summary/RecordFolderScanner.h"

#include "figures/RecordFileParser.h"
#include "figures/SummaryBuilder.h"
#include "summary/QFileByteSource.h"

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

struct ReadResult {
    std::shared_ptr<const ParsedRecordFile> parsed; // null when the file could not be opened
    QString error;
};

ReadResult readFile(const QString &folder, const FoundFile &found) {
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
    if (!file.open(QIODevice::ReadOnly)) return {nullptr, file.errorString()};
    QFileByteSource bytes(file);
    return {std::make_shared<const ParsedRecordFile>(RecordFileParser::parse(source, bytes)), QString()};
}

} // namespace

QString RecordFolderScanner::classOf(const QString &folder, const QString &filePath) {
    const QString relative = QDir(folder).relativeFilePath(filePath);
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    if (slash > 0) return relative.left(slash);
    return QDir(folder).dirName();
}

Summary RecordFolderScanner::summarise(const SummaryOptions &options) {
    if (missing_) {
        Summary missing;
        missing.folderMissing = true;
        return missing;
    }
    Summary summary = builder_.build(files_, options);
    summary.unreadFiles.insert(summary.unreadFiles.begin(), unread_.begin(), unread_.end());
    return summary;
}

Summary RecordFolderScanner::scan(const QString &folder, const SummaryOptions &options) {
    const QString root = QDir(folder).absolutePath();
    if (root != folder_) {
        cache_.clear();
        folder_ = root;
    }
    folders_ = QStringList{root};
    filesByChange_.clear();
    const std::size_t filesBefore = files_.size();
    const std::size_t unreadBefore = unread_.size();
    const bool missingBefore = missing_;
    files_.clear();
    unread_.clear();
    missing_ = !QFileInfo(root).isDir();
    changed_ = !missing_ || !missingBefore;
    if (missing_) return summarise(options);
    std::vector<UnreadFile> unread;
    const auto relative = [&root](const QString &path) { return QDir(root).relativeFilePath(path).toStdString(); };
    const auto listable = [](const QFileInfo &dir) { return dir.isReadable() && dir.isExecutable(); };
    if (!listable(QFileInfo(root))) unread.push_back({".", "フォルダの中を見る権限がありません"});

    QList<FoundFile> found;
    // System: FIFOs, devices and dangling links are listed too, to be named
    // instead of passed over.
    QDirIterator it(root, QDir::AllDirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            folders_.append(info.absoluteFilePath());
            if (!listable(info))
                unread.push_back({relative(info.absoluteFilePath()), "フォルダの中を見る権限がありません"});
            continue;
        }
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("rec") && suffix != QLatin1String("dat")) continue;
        if (!info.isFile()) {
            // Reading a FIFO would wait for ever; a device is no record.
            unread.push_back({relative(info.absoluteFilePath()),
                              info.exists() ? "ふつうのファイルではありません" : "リンク先のファイルがありません"});
            continue;
        }
        found.append(
            FoundFile{info.absoluteFilePath(), info.size(), info.lastModified(), suffix == QLatin1String("dat")});
    }

    if (betweenListingAndReading_) betweenListingAndReading_();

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
    const QList<ReadResult> read =
        QtConcurrent::blockingMapped(toRead, [root](const FoundFile &f) { return readFile(root, f); });
    for (qsizetype i = 0; i < toRead.size(); ++i) {
        if (!read[i].parsed) {
            unread.push_back({relative(toRead[i].path), read[i].error.toStdString()});
            continue;
        }
        // A file read only in part is read again next time.
        if (!read[i].parsed->readFailed)
            kept.insert(toRead[i].path, Cached{toRead[i].size, toRead[i].modified, read[i].parsed});
        else
            kept.insert(toRead[i].path, Cached{-1, {}, read[i].parsed});
    }
    cache_ = std::move(kept);

    std::sort(found.begin(), found.end(),
              [](const FoundFile &a, const FoundFile &b) { return a.modified > b.modified; });
    files_.reserve(static_cast<std::size_t>(found.size()));
    for (const FoundFile &f : found) {
        const auto cached = cache_.constFind(f.path);
        if (cached == cache_.constEnd()) continue;
        filesByChange_.append(f.path);
        files_.push_back(cached->parsed);
    }
    unread_ = std::move(unread);
    // The same files, none read again, the same ones unreadable: nothing new.
    changed_ = !toRead.isEmpty() || files_.size() != filesBefore || unread_.size() != unreadBefore || missingBefore;
    Summary summary = summarise(options);
    // Gone while it was read (a stick pulled, a share dropped): what was read
    // is no whole folder.
    if (!QFileInfo(root).isDir()) summary.folderMissing = missing_ = true;
    return summary;
}

} // namespace mirutana::summary
