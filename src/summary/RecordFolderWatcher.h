#pragma once

#include "figures/Summary.h"
#include "figures/SummaryOptions.h"
#include "summary/RecordFolderScanner.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>

namespace mirutana::summary {

// Follows a folder while the pupils work. A share written by other machines
// sends no change notices, so the folder is looked at every few seconds as
// well as on every notice; each look reads again only the files that are
// new or changed (size or time), and drops the removed ones. The reading
// runs off the window's thread. When the folder is gone (a stick pulled, a
// share dropped) the last summary is kept and marked so, and the looking
// goes on until it is back.
class RecordFolderWatcher : public QObject {
    Q_OBJECT
public:
    // Files watched one by one besides the folders: the most recently
    // changed, which are the ones being written in a lesson.
    static constexpr int kWatchedFiles = 2000;
    // The pause between one look at the folder and the next.
    static constexpr int kLookMs = 3000;
    // A look that takes longer is reported as slow.
    static constexpr int kSlowMs = 5000;

    explicit RecordFolderWatcher(QObject *parent = nullptr);
    ~RecordFolderWatcher() override;

    // Reads the folder and follows it from then on. The period opens on
    // today when the folder has sets of today, else on all days.
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }
    // Sums up the files read for another period.
    void setPeriod(const figures::SummaryPeriod &period);
    figures::SummaryPeriod period() const { return period_; }
    // The last summary read whole or in part; while the folder is missing,
    // the one read before it went.
    const figures::Summary &summary() const { return summary_; }
    bool folderMissing() const { return missing_; }
    // When the figures were read, and when the folder was last looked at.
    QDateTime readAt() const { return readAt_; }
    QDateTime lookedAt() const { return lookedAt_; }
    // A look is under way, and for how long.
    bool reading() const { return reading_; }
    qint64 readingFor() const { return reading_ ? started_.elapsed() : 0; }
    bool slow() const { return readingFor() > slowMs_; }
    void setSlowAfter(int milliseconds) { slowMs_ = milliseconds; }
    // The pause after a change notice before the folder is looked at.
    void setDelay(int milliseconds) { notice_.setInterval(milliseconds); }
    void setLookInterval(int milliseconds) { look_.setInterval(milliseconds); }
    // The local time that tells today and who is working now.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    QDateTime now() const { return clock_(); }
    // The scanner, for the tests of a folder that answers slowly.
    RecordFolderScanner &scanner() { return scanner_; }

public slots:
    // Looks at the folder now (after the look under way, if one is).
    void rescan();
    // Looks at once whether the folder went or came back.
    void lookForFolder() { rescan(); }

signals:
    void summaryChanged();
    // A look began, goes on, or ended.
    void lookingChanged();

private:
    void start(bool resummariseOnly);
    void finished();
    void follow();
    figures::SummaryOptions options() const;
    // Whether a look brought anything the window does not show yet.
    bool changedSince(const figures::Summary &read) const;

    QString folder_;
    figures::SummaryPeriod period_;
    bool periodChosen_ = false;
    RecordFolderScanner scanner_; // used by one reading at a time, off this thread
    figures::Summary summary_;
    bool missing_ = false;
    QDateTime readAt_;
    QDateTime lookedAt_;
    bool reading_ = false;
    bool again_ = false;       // a look was asked for during one
    bool lastWasLook_ = false; // the reading under way looks at the folder (not only sums up again)
    bool firstLook_ = true;    // of the folder chosen
    bool resummariseAgain_ = false;
    QString readingFolder_;
    QElapsedTimer started_;
    int slowMs_ = kSlowMs;
    std::function<QDateTime()> clock_;
    QFileSystemWatcher watcher_;
    QTimer notice_;
    QTimer look_;
    QTimer tick_; // reports a long look as it goes on
    QThreadPool pool_;
    QFutureWatcher<figures::Summary> result_;
};

} // namespace mirutana::summary
