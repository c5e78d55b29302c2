#include "summary/RecordFolderWatcher.h"

#include <QFileInfo>

namespace mirutana::summary {

RecordFolderWatcher::RecordFolderWatcher(QObject *parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(700);
    connect(&timer_, &QTimer::timeout, this, &RecordFolderWatcher::rescan);
    const auto later = [this] { timer_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, later);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, later);
    look_.setInterval(kLookForFolderMs);
    connect(&look_, &QTimer::timeout, this, &RecordFolderWatcher::lookForFolder);
}

void RecordFolderWatcher::setFolder(const QString &folder) {
    folder_ = folder;
    summary_ = Summary{};
    rescan();
}

void RecordFolderWatcher::rescan() {
    timer_.stop();
    if (folder_.isEmpty()) {
        summary_ = Summary{};
        missing_ = false;
        look_.stop();
    } else {
        Summary read = scanner_.scan(folder_);
        missing_ = read.folderMissing;
        // A folder gone before or while it was read: the figures read before
        // stay on screen, marked as such, rather than a part or nothing.
        if (!missing_) {
            summary_ = std::move(read);
            readAt_ = QDateTime::currentDateTime();
        }
        look_.start();
    }
    follow();
    emit summaryChanged();
}

void RecordFolderWatcher::lookForFolder() {
    if (folder_.isEmpty()) return;
    if (QFileInfo(folder_).isDir() == missing_) rescan();
}

void RecordFolderWatcher::follow() {
    // Start again each time: a copy file written anew, or a folder renamed,
    // may have left its watch.
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (folder_.isEmpty() || missing_) return;
    watcher_.addPaths(scanner_.folders());
    const QStringList &files = scanner_.filesByChange();
    if (!files.isEmpty()) watcher_.addPaths(files.mid(0, kWatchedFiles));
}

} // namespace mirutana::summary
