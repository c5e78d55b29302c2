/*
 * Lists a record folder and hands what it finds to the RecordFolderCache, which decides what to
 * read and builds the summary. Qt's recursive listing finds folders, record and copy files, and
 * zips. A second pass over native byte names then finds the names Qt passes over because they are
 * not UTF-8. The files the cache asks for are parsed in parallel, and each result or failure goes
 * back to the cache. Zips are then read as hand-ins. Every report to the cache falls between
 * cache_.begin and cache_.end, and summarise only asks the cache, so it works again on the last
 * scan without touching the disk.
 */
#include "summary/RecordFolderScanner.h"

#include "figures/ErrorReason.h"
#include "figures/RecordFileParser.h"
#include "platform/NativeFolder.h"
#include "rules/Utf8.h"
#include "rules/Windows31J.h"
#include "summary/HandInReader.h"
#include "summary/QFileByteSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <cerrno>
#include <chrono>

namespace mirutana::summary {
namespace {

// A file found by either listing. Its size and modification time go to the cache, which compares
// them to decide whether to read the file again.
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

QString reasonOf(int error) { return QString::fromStdString(figures::ErrorReason::of(error)); }

// Why a folder's contents cannot be listed; empty when they can.
QString folderProblem(const QByteArray &native) {
    // A listing error of 0 means the folder lists. Permission errors get a message of their own;
    // any other error gets its general reason.
    const int error = platform::NativeFolder::listingError(native);
    if (error == 0) return {};
    return error == EACCES || error == EPERM ? QStringLiteral("フォルダの中を見る権限がありません") : reasonOf(error);
}

// A name counts as UTF-8 exactly when decoding it as UTF-8 succeeds.
bool isUtf8(const QByteArray &bytes) {
    return rules::Utf8::decode(std::string_view(bytes.constData(), bytes.size())).has_value();
}

// Qt's listing passes over names that are no UTF-8 (and all that lies in a
// folder so named): these are found by the names' bytes. `whole` inside a
// folder so named, all of which is new.
void findUnlistedNames(const QByteArray &native, const QString &shown, bool whole, QList<FoundFile> &found,
                       std::vector<figures::UnreadFile> &unread,
                       const std::function<std::string(const QString &)> &relative) {
    // A folder that cannot be listed yields nothing here; its own problem is reported through
    // folderProblem.
    const auto entries = platform::NativeFolder::list(native);
    if (!entries) return;
    std::vector<QByteArray> folders;
    for (const platform::NativeFolder::Entry &entry : *entries) {
        const QByteArray &name = entry.name;
        // Qt listed the others itself, folders among them.
        const bool utf8 = isUtf8(name);
        // Outside a non-UTF-8 folder, names in UTF-8 were already listed by Qt, and only the
        // others are new.
        if (utf8 && !whole) continue;
        const QByteArray path = native + '/' + name;
        // A non-UTF-8 name is shown decoded as Windows-31J. Since that shown path cannot open the
        // file, the raw bytes are kept in `native`.
        const QString shownPath =
            shown + QLatin1Char('/') +
            (utf8 ? QString::fromUtf8(name)
                  : QString::fromStdString(rules::Windows31J::decode(std::string_view(name.constData(), name.size()))));
        using Kind = platform::NativeFolder::Entry::Kind;
        // As Qt's listing, links to folders are not followed.
        const auto kind = figures::RecordFolderCache::kindOf(shownPath.toStdString());
        // A dangling link is reported only when its name is that of a record or copy file.
        if (entry.kind == Kind::BrokenLink) {
            if (kind != figures::RecordFolderCache::FileKind::Other)
                unread.push_back({relative(shownPath), "リンク先のファイルがありません"});
            continue;
        }
        if (entry.kind == Kind::LinkToFolder) continue;
        // An unlistable folder is reported but still descended into; its listing then fails
        // quietly above.
        if (entry.kind == Kind::Folder) {
            const QString problem = folderProblem(path);
            if (!problem.isEmpty()) unread.push_back({relative(shownPath), problem.toStdString()});
            folders.push_back(name);
            continue;
        }
        // Other names are skipped before the regular-file check, so only record-named FIFOs or
        // devices are reported.
        if (kind == figures::RecordFolderCache::FileKind::Other) continue;
        if (entry.kind != Kind::File) {
            unread.push_back({relative(shownPath), "ふつうのファイルではありません"});
            continue;
        }
        found.append(FoundFile{shownPath, entry.size, QDateTime::fromSecsSinceEpoch(entry.modifiedSecsSinceEpoch),
                               kind == figures::RecordFolderCache::FileKind::Copy, path});
    }
    // The recursion comes after the loop, with whole set to true. Here it reaches only non-UTF-8
    // folders, because the UTF-8 ones are walked from the scan's own folder list.
    for (const QByteArray &name : folders) {
        const QString shownName =
            isUtf8(name)
                ? QString::fromUtf8(name)
                : QString::fromStdString(rules::Windows31J::decode(std::string_view(name.constData(), name.size())));
        findUnlistedNames(native + '/' + name, shown + QLatin1Char('/') + shownName, true, found, unread, relative);
    }
}

struct ReadResult {
    std::shared_ptr<const figures::ParsedRecordFile> parsed; // null when the file could not be opened
    QString error;
};

// Converts to a calendar day plus seconds since midnight; 10:30:15.500 gives 37815.
figures::LocalMoment localMoment(const QDateTime &at) {
    const QDate date = at.date();
    return {
        std::chrono::sys_days{std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
                              std::chrono::day{static_cast<unsigned>(date.day())}},
        at.time().msecsSinceStartOfDay() / 1000};
}

ReadResult readFile(const figures::RecordFileSource &source, const FoundFile &found) {
    QFile file;
    // errno is cleared first, so an open that fails without setting it gives the general message
    // rather than a stale reason.
    errno = 0;
    bool opened = false;
    // Without native bytes the listed path opens the file. Otherwise the file is opened by its
    // bytes, and QFile takes the handle and closes it.
    if (found.native.isEmpty()) {
        file.setFileName(found.path);
        opened = file.open(QIODevice::ReadOnly);
    } else {
        const int handle = platform::NativeFolder::openForReading(found.native);
        opened = handle >= 0 && file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    if (!opened) {
        const int error = errno;
        return {nullptr, error == 0 ? QStringLiteral("開けませんでした") : reasonOf(error)};
    }
    QFileByteSource bytes(file);
    // The parser pulls the file a piece at a time through the byte source. The result is shared so
    // that the cache can keep it.
    return {std::make_shared<const figures::ParsedRecordFile>(figures::RecordFileParser::parse(source, bytes)),
            QString()};
}

} // namespace

QString RecordFolderScanner::classOf(const QString &folder, const QString &filePath) {
    return QString::fromStdString(figures::RecordFolderCache::classOf(
        QDir(folder).dirName().toStdString(), QDir(folder).relativeFilePath(filePath).toStdString()));
}

figures::Summary RecordFolderScanner::summarise(const figures::SummaryOptions &options) {
    figures::Summary summary = cache_.summarise(options);
    // Hand-ins are attached only while the folder is present.
    if (!summary.folderMissing) summary.handIns = handIns_;
    return summary;
}

figures::Summary RecordFolderScanner::scanZips(const QStringList &zips, const figures::SummaryOptions &options) {
    std::vector<HandInReader::Zip> batch;
    for (const QString &zip : zips)
        batch.push_back({QFileInfo(zip).absoluteFilePath(), QFileInfo(zip).fileName().toStdString()});
    const std::string name = HandInReader::nameOf(batch, className_);
    // After a zip scan no folder or files remain to watch.
    folder_.clear();
    folders_.clear();
    filesByChange_.clear();
    // The cache's key is built from the zip paths joined by newlines.
    cache_.begin("zips:" + zips.join(QLatin1Char('\n')).toStdString(), name);
    handIns_ = HandInReader::read(batch, className_, cache_);
    cache_.end();
    return summarise(options);
}

figures::Summary RecordFolderScanner::scan(const QString &folder, const figures::SummaryOptions &options) {
    // An absolute root keeps the relative paths and the cache key independent of the working
    // folder.
    const QString root = QDir(folder).absolutePath();
    folder_ = root;
    folders_ = QStringList{root};
    filesByChange_.clear();
    cache_.begin(root.toStdString(), QDir(root).dirName().toStdString());
    // A missing folder is not listed; the summary then comes from what the cache holds.
    if (!QFileInfo(root).isDir()) {
        cache_.endMissing();
        return summarise(options);
    }
    std::vector<figures::UnreadFile> unread;
    const auto relative = [&root](const QString &path) { return QDir(root).relativeFilePath(path).toStdString(); };
    // The root's own listing problem is recorded under ".".
    if (const QString problem = folderProblem(QFile::encodeName(root)); !problem.isEmpty())
        unread.push_back({".", problem.toStdString()});

    QList<FoundFile> found;
    std::vector<HandInReader::Zip> zips;
    // System: FIFOs, devices and dangling links are listed too, to be named
    // instead of passed over.
    QDirIterator it(root, QDir::AllDirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Folders are noted for watching and for the native pass. An unlistable one is reported,
        // and the listing goes on.
        if (info.isDir()) {
            folders_.append(info.absoluteFilePath());
            if (const QString problem = folderProblem(QFile::encodeName(info.absoluteFilePath())); !problem.isEmpty())
                unread.push_back({relative(info.absoluteFilePath()), problem.toStdString()});
            continue;
        }
        const auto kind = figures::RecordFolderCache::kindOf(info.fileName().toStdString());
        // Zips are taken before the kind check, which would otherwise skip them as Other.
        if (info.isFile() && info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
            zips.push_back({info.absoluteFilePath(), relative(info.absoluteFilePath())});
        if (kind == figures::RecordFolderCache::FileKind::Other) continue;
        // exists() is false for a link whose target is gone, so such a link gets the
        // missing-target message.
        if (!info.isFile()) {
            // Reading a FIFO would wait for ever; a device is no record.
            unread.push_back({relative(info.absoluteFilePath()),
                              info.exists() ? "ふつうのファイルではありません" : "リンク先のファイルがありません"});
            continue;
        }
        found.append(FoundFile{info.absoluteFilePath(),
                               info.size(),
                               info.lastModified(),
                               kind == figures::RecordFolderCache::FileKind::Copy,
                               {}});
    }

    // The native pass runs over every Qt-listed folder, the root included, with whole set to
    // false.
    for (const QString &listed : QStringList(folders_))
        findUnlistedNames(QFile::encodeName(listed), listed, false, found, unread, relative);
    // Files that could not be listed go to the cache only after both listings have run.
    for (figures::UnreadFile &file : unread) cache_.unread(std::move(file));

    if (betweenListingAndReading_) betweenListingAndReading_();

    // Read what is new or changed, on all cores.
    struct ToRead {
        FoundFile file;
        figures::RecordFolderCache::Found entry;
        figures::RecordFileSource source;
    };
    QList<ToRead> toRead;
    // pathOf maps relative paths back to listed paths, so the cache's changed files can be
    // watched. A zip's entries find no match and are left out.
    QHash<QString, QString> pathOf; // relative → as listed
    for (const FoundFile &f : found) {
        figures::RecordFolderCache::Found entry{relative(f.path), f.size, f.modified.toMSecsSinceEpoch(),
                                                localMoment(f.modified)};
        pathOf.insert(QString::fromStdString(entry.path), f.path);
        // found is true only for a file that is new or changed; unchanged files are not read
        // again.
        if (cache_.found(entry)) {
            figures::RecordFileSource source = cache_.sourceOf(entry);
            toRead.append(ToRead{f, std::move(entry), std::move(source)});
        }
    }
    const QList<ReadResult> read =
        QtConcurrent::blockingMapped(toRead, [](const ToRead &r) { return readFile(r.source, r.file); });
    for (qsizetype i = 0; i < toRead.size(); ++i) {
        if (read[i].parsed)
            cache_.read(toRead[i].entry, read[i].parsed);
        else
            cache_.unread({toRead[i].entry.path, read[i].error.toStdString()});
    }
    // Handed-in zips beside them, as more of the folder's files.
    handIns_.reset();
    if (!zips.empty()) handIns_ = HandInReader::read(zips, className_, cache_);
    cache_.end();
    // Files of the folder itself, to be watched: zips' entries are none.
    for (const std::string &path : cache_.filesByChange())
        if (const auto listed = pathOf.constFind(QString::fromStdString(path)); listed != pathOf.constEnd())
            filesByChange_.append(*listed);

    figures::Summary summary = summarise(options);
    // Gone while it was read (a stick pulled, a share dropped): what was read
    // is no whole folder.
    if (!QFileInfo(root).isDir()) {
        cache_.markGone();
        summary.folderMissing = true;
    }
    return summary;
}

} // namespace mirutana::summary
