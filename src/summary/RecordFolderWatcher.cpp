#include "summary/RecordFolderWatcher.h"

#include <QtConcurrent/QtConcurrentRun>

namespace mirutana::summary {
namespace {

std::chrono::sys_days dayOf(const QDate &date) {
    return std::chrono::sys_days{std::chrono::year{date.year()} /
                                 std::chrono::month{static_cast<unsigned>(date.month())} /
                                 std::chrono::day{static_cast<unsigned>(date.day())}};
}

} // namespace

RecordFolderWatcher::RecordFolderWatcher(QObject *parent)
    : QObject(parent), clock_([] { return QDateTime::currentDateTime(); }) {
    // One look at a time; the look itself reads the files on all cores.
    pool_.setMaxThreadCount(1);
    notice_.setSingleShot(true);
    notice_.setInterval(700);
    connect(&notice_, &QTimer::timeout, this, &RecordFolderWatcher::rescan);
    const auto later = [this] { notice_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, later);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, later);
    // The next look a while after the last one ended, so that a share that
    // answers slowly is not looked at without a pause.
    look_.setSingleShot(true);
    look_.setInterval(kLookMs);
    connect(&look_, &QTimer::timeout, this, &RecordFolderWatcher::rescan);
    tick_.setInterval(500);
    connect(&tick_, &QTimer::timeout, this, &RecordFolderWatcher::lookingChanged);
    connect(&result_, &QFutureWatcher<figures::Summary>::finished, this, &RecordFolderWatcher::finished);
}

RecordFolderWatcher::~RecordFolderWatcher() {
    // The reading uses the scanner: it ends before the scanner goes.
    result_.waitForFinished();
}

figures::SummaryOptions RecordFolderWatcher::options() const {
    const QDateTime now = clock_();
    return {period_, figures::LocalMoment{dayOf(now.date()), now.time().msecsSinceStartOfDay() / 1000}};
}

void RecordFolderWatcher::setFolder(const QString &folder) {
    folder_ = folder;
    summary_ = figures::Summary{};
    missing_ = false;
    readAt_ = lookedAt_ = {};
    period_ = figures::SummaryPeriod::all();
    periodChosen_ = false;
    firstLook_ = true;
    rescan();
}

void RecordFolderWatcher::setPeriod(const figures::SummaryPeriod &period) {
    periodChosen_ = true;
    if (period == period_) return;
    period_ = period;
    if (folder_.isEmpty()) return;
    if (reading_)
        resummariseAgain_ = true;
    else
        start(true);
}

void RecordFolderWatcher::rescan() {
    notice_.stop();
    if (folder_.isEmpty()) {
        summary_ = figures::Summary{};
        missing_ = false;
        look_.stop();
        follow();
        emit summaryChanged();
        return;
    }
    if (reading_) {
        again_ = true;
        return;
    }
    start(false);
}

void RecordFolderWatcher::start(bool resummariseOnly) {
    reading_ = true;
    lastWasLook_ = !resummariseOnly;
    started_.start();
    tick_.start();
    readingFolder_ = folder_;
    const QString folder = folder_;
    const figures::SummaryOptions options = this->options();
    const bool chooseToday = !periodChosen_;
    const std::chrono::sys_days today = options.now->day;
    RecordFolderScanner *scanner = &scanner_;
    result_.setFuture(QtConcurrent::run(&pool_, [=] {
        figures::Summary summary = resummariseOnly ? scanner->summarise(options) : scanner->scan(folder, options);
        // A lesson under way: the window opens on today's sets.
        if (chooseToday && summary.newestDay == today && !summary.folderMissing) {
            figures::SummaryOptions todays = options;
            todays.period = figures::SummaryPeriod::day(today);
            summary = scanner->summarise(todays);
        }
        return summary;
    }));
    emit lookingChanged();
}

void RecordFolderWatcher::finished() {
    reading_ = false;
    tick_.stop();
    figures::Summary read = result_.result();
    if (readingFolder_ != folder_) {
        // Another folder was chosen meanwhile: this one's figures are no use.
        again_ = resummariseAgain_ = false;
        start(false);
        return;
    }
    lookedAt_ = clock_();
    if (!changedSince(read)) {
        // Nothing new: the window keeps what it shows, only the time of the look changes.
        look_.start();
        emit lookingChanged();
        if (again_ || resummariseAgain_) {
            const bool lookAgain = again_;
            again_ = resummariseAgain_ = false;
            start(!lookAgain);
        }
        return;
    }
    missing_ = read.folderMissing;
    // A folder gone before or while it was read: the figures read before
    // stay on screen, marked as such, rather than a part or nothing.
    if (!missing_) {
        // The period is chosen once, at the first reading of the folder.
        if (!periodChosen_) {
            period_ = read.period;
            periodChosen_ = true;
        }
        summary_ = std::move(read);
        readAt_ = lookedAt_;
    }
    firstLook_ = false;
    look_.start();
    follow();
    emit summaryChanged();
    emit lookingChanged();
    if (again_ || resummariseAgain_) {
        const bool lookAgain = again_;
        again_ = resummariseAgain_ = false;
        start(!lookAgain);
    }
}

bool RecordFolderWatcher::changedSince(const figures::Summary &read) const {
    return firstLook_ || !lastWasLook_ || scanner_.lastScanChanged() || read.folderMissing != missing_ ||
           !summary_.showsTheSameMomentAs(read);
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
