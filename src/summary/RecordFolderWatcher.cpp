#include "summary/RecordFolderWatcher.h"

namespace mirutana::summary {

RecordFolderWatcher::RecordFolderWatcher(QObject *parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(700);
    connect(&timer_, &QTimer::timeout, this, &RecordFolderWatcher::rescan);
    const auto later = [this] { timer_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, later);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, later);
}

void RecordFolderWatcher::setFolder(const QString &folder) {
    folder_ = folder;
    rescan();
}

void RecordFolderWatcher::rescan() {
    timer_.stop();
    summary_ = folder_.isEmpty() ? Summary{} : scanner_.scan(folder_);
    follow();
    emit summaryChanged();
}

void RecordFolderWatcher::follow() {
    // Start again each time: a copy file written anew, or a folder renamed,
    // may have left its watch.
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (folder_.isEmpty()) return;
    watcher_.addPaths(scanner_.folders());
    const QStringList &files = scanner_.filesByChange();
    if (!files.isEmpty()) watcher_.addPaths(files.mid(0, kWatchedFiles));
}

} // namespace mirutana::summary
