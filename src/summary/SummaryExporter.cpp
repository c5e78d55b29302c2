/*
 * Lets the window export the watched summary. exportCsv and exportPdf ask for a path, saveCsv and
 * savePdf write to it, and report tells the outcome in the status bar or in a warning box. Only
 * the watcher's current summary is read, so what is written is the summary at that moment.
 */
#include "summary/SummaryExporter.h"

#include "figures/SummaryCaptions.h"
#include "summary/CsvFileWriter.h"
#include "summary/ExportFile.h"
#include "summary/RecordFolderWatcher.h"
#include "summary/SummaryPdfWriter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

namespace mirutana::summary {

SummaryExporter::SummaryExporter(const RecordFolderWatcher &watcher, QWidget &window, QStatusBar &status)
    : QObject(&window), watcher_(watcher), window_(window), status_(status) {}

QString SummaryExporter::askPath(const QString &caption, const QString &suffix, const QString &filter) {
    const QFileInfo folder(watcher_.folder());
    // The suggestion sits beside the folder and is named after it, so a folder 5A proposes
    // 5A_まとめ.csv next to it.
    const QString suggestion =
        folder.absoluteDir().filePath(QStringLiteral("%1_まとめ.%2").arg(folder.fileName(), suffix));
    return QFileDialog::getSaveFileName(&window_, caption, suggestion, filter);
}

void SummaryExporter::report(const QString &path, const QString &error) {
    if (error.isEmpty()) {
        const bool partly = !watcher_.summary().complete();
        // Success shows for ten seconds, with a note when the summary lacks unreadable files.
        status_.showMessage(
            QStringLiteral("%1 に書き出しました%2")
                .arg(QDir::toNativeSeparators(path),
                     partly ? QStringLiteral("（読めなかったものを除いた、一部のまとめです）") : QString()),
            10000);
        return;
    }
    QMessageBox::warning(&window_, QApplication::applicationDisplayName(),
                         QStringLiteral("%1 に書き出せませんでした。\n%2\n\n前からあったファイルはそのままです。")
                             .arg(QDir::toNativeSeparators(path), error));
}

void SummaryExporter::exportCsv() {
    const QString path =
        askPath(figures::SummaryCaptions::exportCsv, QStringLiteral("csv"), QStringLiteral("CSV ファイル (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (!path.isEmpty()) saveCsv(path);
}

void SummaryExporter::saveCsv(const QString &path) { report(path, CsvFileWriter::write(watcher_.summary(), path)); }

void SummaryExporter::exportPdf() {
    const QString path =
        askPath(QStringLiteral("PDFに書き出す"), QStringLiteral("pdf"), QStringLiteral("PDF ファイル (*.pdf)"));
    if (!path.isEmpty()) savePdf(path);
}

void SummaryExporter::savePdf(const QString &path) {
    // The wait cursor covers only rendering and saving and is restored before report, so a warning
    // box shows with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = SummaryPdfWriter::render(watcher_.summary(), watcher_.folder());
    const QString error = pdf.isEmpty() ? QStringLiteral("PDF を作れませんでした") : ExportFile::save(path, pdf);
    QApplication::restoreOverrideCursor();
    report(path, error);
}

} // namespace mirutana::summary
