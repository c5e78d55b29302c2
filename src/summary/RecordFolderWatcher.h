#pragma once

#include "summary/RecordFolderScanner.h"
#include "summary/core/Summary.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace mirutana::summary {

// Follows a folder while the pupils work: when a record file is written or
// a file or subfolder comes or goes, the folder is read again (only the
// changed files) after a short pause that gathers a burst of writes. When
// the folder is gone (a stick pulled, a share dropped) the last summary is
// kept and marked so, and the folder is looked for until it is back.
class RecordFolderWatcher : public QObject {
    Q_OBJECT
public:
    // Files watched one by one besides the folders: the most recently
    // changed, which are the ones being written in a lesson.
    static constexpr int kWatchedFiles = 2000;
    // How often the folder is looked for: a removed folder sends no change.
    static constexpr int kLookForFolderMs = 2000;

    explicit RecordFolderWatcher(QObject *parent = nullptr);

    // Reads the folder at once and follows it from then on.
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }
    // The last summary read whole or in part; while the folder is missing,
    // the one read before it went.
    const Summary &summary() const { return summary_; }
    bool folderMissing() const { return missing_; }
    QDateTime readAt() const { return readAt_; }
    // The pause after a change before the folder is read again.
    void setDelay(int milliseconds) { timer_.setInterval(milliseconds); }

public slots:
    void rescan();
    // Reads again when the folder went or came back.
    void lookForFolder();

signals:
    void summaryChanged();

private:
    void follow();

    QString folder_;
    RecordFolderScanner scanner_;
    Summary summary_;
    bool missing_ = false;
    QDateTime readAt_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    QTimer look_;
};

} // namespace mirutana::summary
