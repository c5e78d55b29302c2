/*
 * Renders the summary into a PDF held in memory. An opening page comes first when nothing was read
 * or some files were not; then each class page is followed by one page per pupil of that class. A
 * class page lists its pupils over all levels, the levels where pupils struggle, and the class's
 * figures level by level. A pupil page lists the pupil's levels, the kinds of mistakes read again
 * from the folder, and two charts. The figure columns come from the same list as the window and
 * the CSV.
 */
#include "summary/SummaryPdfWriter.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "figures/SummaryCalculator.h"
#include "figures/SummaryCaptions.h"
#include "summary/LevelBarChart.h"
#include "summary/PdfReport.h"
#include "summary/ProgressLineChart.h"
#include "summary/PupilSetReader.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QPdfWriter>

namespace mirutana::summary {
namespace {

QString number(int n) { return QString::number(n); }

using Column = PdfReport::Column;
using Row = PdfReport::Row;

constexpr auto kLeft = Qt::AlignLeft;
// With more pupils than this, the struggle heading starts a new page.
constexpr std::size_t kPupilsAboveLevels = 24; // pupils' rows that leave room on their page for the levels
constexpr double kChartHeight = 68;            // millimetres
constexpr int kChartWidth = 560;               // pixels the charts are laid out at

// The figure columns, as in the window and the CSV.
QList<Column> figureColumns() {
    QList<Column> columns;
    for (const figures::FigureColumn &column : figures::FigureColumns::all())
        columns.append(Column{qs(column.caption)});
    return columns;
}

// Walks the same column list as figureColumns, so each cell falls under its caption.
QStringList figureCells(const figures::LevelFigures &f) {
    QStringList cells;
    for (const figures::FigureColumn &column : figures::FigureColumns::all()) cells << qs(column.text(f));
    return cells;
}

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

void classPage(PdfReport &report, const figures::Summary &summary, const figures::ClassSummary &group,
               const QString &folderName) {
    report.startPage(QStringLiteral("%1 のまとめ").arg(qs(group.name)),
                     QStringLiteral("%1 ・ %2人 ・ %3 作成").arg(folderName).arg(group.pupils.size()).arg(today()));

    report.heading(QStringLiteral("児童ごと（全レベル）"));
    QList<Row> pupils;
    // Index 0 of levels holds the pupil's figures over all levels. Levels 1 to kLevels count only
    // when practiced, and their numbers go to levelRuns for the level cell.
    for (std::size_t index : group.pupils) {
        const figures::PupilSummary &pupil = summary.pupils[index];
        std::vector<int> levels;
        for (int level = 1; level <= figures::PupilSummary::kLevels; ++level)
            if (pupil.levels[static_cast<std::size_t>(level)].practiced()) levels.push_back(level);
        // A pupil who struggles over all levels gets the tinted row; others get a default QColor.
        pupils.append(
            Row{QStringList{qs(pupil.name), qs(figures::FigureText::levelRuns(levels))} + figureCells(pupil.levels[0]),
                figures::SummaryCalculator::struggles(pupil.levels[0]) ? SummaryPalette::struggling() : QColor()});
    }
    report.table(QList<Column>{Column{QStringLiteral("名前"), kLeft}, Column{QStringLiteral("レベル"), kLeft}} +
                     figureColumns(),
                 pupils);

    // Below a long list of pupils the levels would start at a page's foot
    // and go on over the page: they begin a page of their own.
    report.heading(figures::SummaryCaptions::Tabs::struggles, group.pupils.size() > kPupilsAboveLevels);
    // The first-try share threshold prints in tenths, so a share of 0.6 would read 6; the cast
    // drops anything finer.
    report.paragraph(QStringLiteral("つまずき: そのレベルで%1問以上解いて、1回目で正解したのが%2割に届かない児童。")
                         .arg(figures::SummaryCalculator::kStruggleMinProblems)
                         .arg(static_cast<int>(figures::SummaryCalculator::kStruggleFirstTryShare * 10)));
    // A class with no struggle levels gets a sentence instead of an empty table.
    if (group.struggleLevels.empty()) {
        report.paragraph(QStringLiteral("つまずいている児童のいるレベルはありません。"));
    } else {
        QList<Row> rows;
        for (int level : group.struggleLevels) {
            // struggleLevels holds level numbers that index levels directly. Each row shows the
            // pupils, the strugglers and the joined names.
            const figures::ClassLevel &l = group.levels[static_cast<std::size_t>(level)];
            QStringList names;
            for (const auto &name : l.strugglingPupils) names << qs(name);
            rows.append(
                Row{{qs(figures::FigureText::level(level)),
                     QStringLiteral("%1人中 %2人").arg(l.pupils).arg(l.struggling), names.join(QStringLiteral("、"))}});
        }
        report.table({Column{QStringLiteral("レベル"), kLeft}, Column{QStringLiteral("つまずいている児童")},
                      Column{QStringLiteral("名前"), kLeft, true}},
                     rows);
    }

    report.heading(QStringLiteral("レベルごと（クラス全体）"));
    QList<Row> levels;
    for (int level = 1; level <= figures::PupilSummary::kLevels; ++level) {
        const figures::ClassLevel &l = group.levels[static_cast<std::size_t>(level)];
        // Levels that nobody in the class practiced are left out of the table.
        if (!l.figures.practiced()) continue;
        levels.append(
            Row{QStringList{qs(figures::FigureText::level(level)), number(l.pupils)} + figureCells(l.figures)});
    }
    report.table(QList<Column>{Column{QStringLiteral("レベル"), kLeft}, Column{QStringLiteral("児童")}} +
                     figureColumns(),
                 levels);
}

void pupilPage(PdfReport &report, const figures::Summary &summary, const figures::ClassSummary &group,
               std::size_t index, const QString &folderName, const QString &folder) {
    const figures::PupilSummary &pupil = summary.pupils[index];
    report.startPage(qs(pupil.name),
                     QStringLiteral("%1 ・ %2 ・ %3 作成").arg(qs(pupil.className), folderName, today()));
    report.heading(QStringLiteral("レベルごと"));
    QList<Row> rows;
    // The loop runs one step past kLevels and maps that step to index 0, so the all-levels row
    // comes last. That row gets the stripe colour and the final true. Level rows are tinted where
    // the pupil struggles and are white otherwise.
    for (int level = 1; level <= figures::PupilSummary::kLevels + 1; ++level) {
        const int shown = level > figures::PupilSummary::kLevels ? 0 : level; // all levels last
        const figures::LevelFigures &f = pupil.levels[static_cast<std::size_t>(shown)];
        if (!f.practiced()) continue;
        rows.append(Row{QStringList{qs(figures::FigureText::level(shown))} + figureCells(f),
                        shown == 0                                 ? SummaryPalette::stripe()
                        : figures::SummaryCalculator::struggles(f) ? SummaryPalette::struggling()
                                                                   : QColor(Qt::white),
                        shown == 0});
    }
    report.table(QList<Column>{Column{QStringLiteral("レベル"), kLeft}} + figureColumns(), rows);
    // Mistakes are not held in the summary: they are read again from the folder for this pupil,
    // once per page.
    const figures::MistakeDigest mistakes = PupilSetReader::readMistakes(folder, pupil).digest;
    // The section appears only when there are mistakes, and kinds with none are skipped.
    if (mistakes.total() > 0) {
        report.heading(figures::SummaryCaptions::Tabs::mistakes);
        QList<Row> kinds;
        for (const figures::MistakeDigest::Group &group : mistakes.groups()) {
            if (group.count == 0) continue;
            QStringList examples;
            for (const figures::MistakeDigest::Example &e : group.examples)
                examples << QStringLiteral("%1 %2 = %3 に %4")
                                .arg(qs(figures::FigureText::shortDate(e.date)), qs(e.problem), qs(e.rightAnswer),
                                     qs(e.typed));
            kinds.append(Row{{qs(figures::MistakeDigest::caption(group.kind)), QStringLiteral("%1回").arg(group.count),
                              examples.join(QStringLiteral("、"))}});
        }
        report.table({Column{QStringLiteral("種類"), kLeft}, Column{QStringLiteral("回数")},
                      Column{QStringLiteral("例（新しい順）"), kLeft, true}},
                     kinds);
    }

    // The window's charts: the pupil over the band of their class.
    report.charts({LevelBarChart::makeChart(pupil.levels),
                   ProgressLineChart::makeChart(summary, group.pupils, index, kChartWidth)},
                  kChartHeight);
}

} // namespace

QByteArray SummaryPdfWriter::render(const figures::Summary &summary, const QString &folder) {
    // Page headers carry the folder's last name, plus the period unless it covers all days.
    QString folderName = QDir(folder).dirName();
    if (!summary.period.isAll())
        folderName += QStringLiteral(" ・ %1").arg(qs(figures::FigureText::period(summary.period)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("学習記録のまとめ ― %1").arg(folderName));
        PdfReport report(writer);
        // An empty summary still gives one page saying there are no readable records.
        if (summary.classes.empty()) {
            report.startPage(QStringLiteral("学習記録のまとめ"), folderName);
            report.paragraph(QStringLiteral("このフォルダには読める学習記録がありません。"));
        }
        if (!summary.complete()) {
            // The note joins the empty page when there is one; otherwise it opens a page of its
            // own before the classes.
            if (!summary.classes.empty()) report.startPage(QStringLiteral("学習記録のまとめ"), folderName);
            // The count adds one place for a folder that went missing to the unread files.
            report.paragraph(QStringLiteral("注意: 読めなかったファイルやフォルダがあります。このまとめはフォルダの"
                                            "一部だけのものです（%1 か所）。")
                                 .arg(summary.unreadFiles.size() + (summary.folderMissing ? 1 : 0)));
            for (const figures::UnreadFile &file : summary.unreadFiles)
                report.paragraph(QStringLiteral("・%1 — %2").arg(qs(file.path), qs(file.reason)));
        }
        // Each class followed by its pupils, so that a class prints in one piece.
        for (const figures::ClassSummary &group : summary.classes) {
            classPage(report, summary, group, folderName);
            for (std::size_t index : group.pupils) pupilPage(report, summary, group, index, folderName, folder);
        }
        // When finish fails, an empty array is returned, and the callers shown treat it as a PDF
        // that could not be made.
        if (!report.finish()) return {};
    }
    return buffer.data();
}

} // namespace mirutana::summary
