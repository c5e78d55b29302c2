#include "summary/RecordFolderScanner.h"

#include "figures/ErrorReason.h"
#include "figures/RecordFileParser.h"
#include "figures/SummaryBuilder.h"
#include "platform/NativeFolder.h"
#include "rules/Utf8.h"
#include "rules/Windows31J.h"
#include "summary/QFileByteSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

namespace mirutana::summary {
namespace {

struct FoundFile {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool isCopy = false;
    // The name's own bytes, for a name that is no UTF-8 (a zip made on
    // Windows unpacks names in Windows-31J): `path` then shows it decoded
    // so, and only these bytes open it.
    QByteArray native;
};

QString reasonOf(int error) { return QString::fromStdString(ErrorReason::of(error)); }

// Why a folder's contents cannot be listed; empty when they can.
QString folderProblem(const QByteArray &native) {
    const int error = NativeFolder::listingError(native);
    if (error == 0) return {};
    return error == EACCES || error == EPERM ? QStringLiteral("フォルダの中を見る権限がありません") : reasonOf(error);
}

bool isUtf8(const QByteArray &bytes) {
    return Utf8::decode(std::string_view(bytes.constData(), bytes.size())).has_value();
}

QString suffixOf(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// Qt's listing passes over names that are no UTF-8 (and all that lies in a
// folder so named): these are found by the names' bytes. `whole` inside a
// folder so named, all of which is new.
void findUnlistedNames(const QByteArray &native, const QString &shown, bool whole, QList<FoundFile> &found,
                       std::vector<UnreadFile> &unread, const std::function<std::string(const QString &)> &relative) {
    const auto entries = NativeFolder::list(native);
    if (!entries) return;
    std::vector<QByteArray> folders;
    for (const NativeFolder::Entry &entry : *entries) {
        const QByteArray &name = entry.name;
        // Qt listed the others itself, folders among them.
        const bool utf8 = isUtf8(name);
        if (utf8 && !whole) continue;
        const QByteArray path = native + '/' + name;
        const QString shownPath =
            shown + QLatin1Char('/') +
            (utf8 ? QString::fromUtf8(name)
                  : QString::fromStdString(Windows31J::decode(std::string_view(name.constData(), name.size()))));
        using Kind = NativeFolder::Entry::Kind;
        // As Qt's listing, links to folders are not followed.
        if (entry.kind == Kind::BrokenLink) {
            if (suffixOf(shownPath) == QLatin1String("rec") || suffixOf(shownPath) == QLatin1String("dat"))
                unread.push_back({relative(shownPath), "リンク先のファイルがありません"});
            continue;
        }
        if (entry.kind == Kind::LinkToFolder) continue;
        if (entry.kind == Kind::Folder) {
            const QString problem = folderProblem(path);
            if (!problem.isEmpty()) unread.push_back({relative(shownPath), problem.toStdString()});
            folders.push_back(name);
            continue;
        }
        const QString suffix = suffixOf(shownPath);
        if (suffix != QLatin1String("rec") && suffix != QLatin1String("dat")) continue;
        if (entry.kind != Kind::File) {
            unread.push_back({relative(shownPath), "ふつうのファイルではありません"});
            continue;
        }
        found.append(FoundFile{shownPath, entry.size, QDateTime::fromSecsSinceEpoch(entry.modifiedSecsSinceEpoch),
                               suffix == QLatin1String("dat"), path});
    }
    for (const QByteArray &name : folders) {
        const QString shownName =
            isUtf8(name) ? QString::fromUtf8(name)
                         : QString::fromStdString(Windows31J::decode(std::string_view(name.constData(), name.size())));
        findUnlistedNames(native + '/' + name, shown + QLatin1Char('/') + shownName, true, found, unread, relative);
    }
}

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
    QFile file;
    errno = 0;
    bool opened = false;
    if (found.native.isEmpty()) {
        file.setFileName(found.path);
        opened = file.open(QIODevice::ReadOnly);
    } else {
        const int handle = NativeFolder::openForReading(found.native);
        opened = handle >= 0 && file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    if (!opened) {
        const int error = errno;
        return {nullptr, error == 0 ? QStringLiteral("開けませんでした") : reasonOf(error)};
    }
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
    if (const QString problem = folderProblem(QFile::encodeName(root)); !problem.isEmpty())
        unread.push_back({".", problem.toStdString()});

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
            if (const QString problem = folderProblem(QFile::encodeName(info.absoluteFilePath())); !problem.isEmpty())
                unread.push_back({relative(info.absoluteFilePath()), problem.toStdString()});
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
            FoundFile{info.absoluteFilePath(), info.size(), info.lastModified(), suffix == QLatin1String("dat"), {}});
    }

    for (const QString &listed : QStringList(folders_))
        findUnlistedNames(QFile::encodeName(listed), listed, false, found, unread, relative);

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
