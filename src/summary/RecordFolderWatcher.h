#pragma once

#include "summary/RecordFolderScanner.h"
#include "summary/core/Summary.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace mirutana::summary {

// Follows a folder while the pupils work: when a record file is written or
// a file or subfolder comes or goes, the folder is read again (only the
// changed files) after a short pause that gathers a burst of writes.
class RecordFolderWatcher : public QObject {
    Q_OBJECT
public:
    // Files watched one by one besides the folders: the most recently
    // changed, which are the ones being written in a lesson.
    static constexpr int kWatchedFiles = 2000;

    explicit RecordFolderWatcher(QObject *parent = nullptr);

    // Reads the folder at once and follows it from then on.
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }
    const Summary &summary() const { return summary_; }
    // The pause after a change before the folder is read again.
    void setDelay(int milliseconds) { timer_.setInterval(milliseconds); }

public slots:
    void rescan();

signals:
    void summaryChanged();

private:
    void follow();

    QString folder_;
    RecordFolderScanner scanner_;
    Summary summary_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
};

} // namespace mirutana::summary
