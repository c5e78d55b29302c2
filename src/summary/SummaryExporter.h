#pragma once

#include <QObject>
#include <QString>

class QStatusBar;
class QWidget;

namespace mirutana::summary {

class RecordFolderWatcher;

// The window's exports: asks where, writes the CSV or the PDF of the
// summary shown, and tells how it went (a line in the status bar, or a
// message when it failed).
class SummaryExporter : public QObject {
    Q_OBJECT
public:
    SummaryExporter(const RecordFolderWatcher &watcher, QWidget &window, QStatusBar &status);

public slots:
    void exportCsv();
    void exportPdf();
    // To a path chosen already.
    void saveCsv(const QString &path);
    void savePdf(const QString &path);

private:
    QString askPath(const QString &caption, const QString &suffix, const QString &filter);
    void report(const QString &path, const QString &error);

    const RecordFolderWatcher &watcher_;
    QWidget &window_;
    QStatusBar &status_;
};

} // namespace mirutana::summary
