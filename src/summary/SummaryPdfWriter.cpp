#include "summary/SummaryPdfWriter.h"

#include "summary/PdfReport.h"
#include "summary/SummaryPalette.h"
#include "summary/core/FigureText.h"
#include "summary/core/SummaryCalculator.h"

#include <QDate>
#include <QPdfWriter>

namespace mirutana::summary {
namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }
QString number(int n) { return QString::number(n); }

using Column = PdfReport::Column;
using Row = PdfReport::Row;

constexpr auto kLeft = Qt::AlignLeft;

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

void classPage(PdfReport &report, const Summary &summary, const ClassSummary &group, const QString &folderName) {
    report.startPage(QStringLiteral("%1 のまとめ").arg(qs(group.name)),
                     QStringLiteral("%1 ・ %2人 ・ %3 作成").arg(folderName).arg(group.pupils.size()).arg(today()));

    report.heading(QStringLiteral("児童ごと（全レベル）"));
    QList<Row> pupils;
    for (std::size_t index : group.pupils) {
        const PupilSummary &pupil = summary.pupils[index];
        const LevelFigures &f = pupil.levels[0];
        std::vector<int> levels;
        for (int level = 1; level <= PupilSummary::kLevels; ++level)
            if (pupil.levels[static_cast<std::size_t>(level)].practiced()) levels.push_back(level);
        pupils.append(
            Row{{qs(pupil.name), qs(FigureText::levelRuns(levels)), number(f.sets()), number(f.problems),
                 qs(FigureText::percent(f.firstTry, f.problems)), qs(FigureText::percent(f.later, f.problems)),
                 qs(FigureText::percent(f.wrongThrice, f.problems)), qs(FigureText::seconds(f.medianSeconds)),
                 number(f.decimalPointErrors), qs(FigureText::date(f.lastDate))},
                SummaryCalculator::struggles(f) ? SummaryPalette::struggling() : QColor()});
    }
    report.table({Column{QStringLiteral("名前"), 26, kLeft}, Column{QStringLiteral("レベル"), 18, kLeft},
                  Column{QStringLiteral("セット"), 8}, Column{QStringLiteral("問題"), 8},
                  Column{QStringLiteral("○%"), 8}, Column{QStringLiteral("△%"), 8}, Column{QStringLiteral("×%"), 8},
                  Column{QStringLiteral("1問の秒"), 10}, Column{QStringLiteral("小数点"), 9},
                  Column{QStringLiteral("最後の日"), 15}},
                 pupils);

    report.heading(QStringLiteral("つまずきの多いレベル"));
    report.paragraph(QStringLiteral("つまずき: そのレベルで%1問以上解いて、1回目で正解したのが%2割に届かない児童。")
                         .arg(SummaryCalculator::kStruggleMinProblems)
                         .arg(static_cast<int>(SummaryCalculator::kStruggleFirstTryShare * 10)));
    if (group.struggleLevels.empty()) {
        report.paragraph(QStringLiteral("つまずいている児童のいるレベルはありません。"));
    } else {
        QList<Row> rows;
        for (int level : group.struggleLevels) {
            const ClassLevel &l = group.levels[static_cast<std::size_t>(level)];
            QStringList names;
            for (const auto &name : l.strugglingPupils) names << qs(name);
            rows.append(
                Row{{qs(FigureText::level(level)), QStringLiteral("%1人中 %2人").arg(l.pupils).arg(l.struggling),
                     names.join(QStringLiteral("、"))}});
        }
        report.table({Column{QStringLiteral("レベル"), 14, kLeft}, Column{QStringLiteral("つまずいている児童"), 18},
                      Column{QStringLiteral("名前"), 68, kLeft}},
                     rows);
    }

    report.heading(QStringLiteral("レベルごと（クラス全体）"));
    QList<Row> levels;
    for (int level = 1; level <= PupilSummary::kLevels; ++level) {
        const ClassLevel &l = group.levels[static_cast<std::size_t>(level)];
        const LevelFigures &f = l.figures;
        if (!f.practiced()) continue;
        levels.append(
            Row{{qs(FigureText::level(level)), number(l.pupils), number(f.sets()), number(f.problems),
                 qs(FigureText::percent(f.firstTry, f.problems)), qs(FigureText::percent(f.later, f.problems)),
                 qs(FigureText::percent(f.wrongThrice, f.problems)), qs(FigureText::seconds(f.medianSeconds)),
                 number(f.decimalPointErrors), number(f.formErrors)}});
    }
    report.table({Column{QStringLiteral("レベル"), 14, kLeft}, Column{QStringLiteral("児童"), 8},
                  Column{QStringLiteral("セット"), 8}, Column{QStringLiteral("問題"), 8},
                  Column{QStringLiteral("○%"), 9}, Column{QStringLiteral("△%"), 9}, Column{QStringLiteral("×%"), 9},
                  Column{QStringLiteral("1問の秒"), 11}, Column{QStringLiteral("小数点"), 11},
                  Column{QStringLiteral("書き方"), 11}},
                 levels);
}

void pupilPage(PdfReport &report, const PupilSummary &pupil, const QString &folderName) {
    report.startPage(qs(pupil.name),
                     QStringLiteral("%1 ・ %2 ・ %3 作成").arg(qs(pupil.className), folderName, today()));
    report.heading(QStringLiteral("レベルごと"));
    QList<Row> rows;
    for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
        const int shown = level > PupilSummary::kLevels ? 0 : level; // all levels last
        const LevelFigures &f = pupil.levels[static_cast<std::size_t>(shown)];
        if (!f.practiced()) continue;
        rows.append(
            Row{{qs(FigureText::level(shown)), QStringLiteral("%1 / %2").arg(f.setsFinished).arg(f.setsCutShort),
                 number(f.problems), number(f.firstTry), number(f.later), number(f.wrongThrice),
                 qs(FigureText::percent(f.firstTry, f.problems)), qs(FigureText::seconds(f.medianSeconds)),
                 number(f.decimalPointErrors), number(f.formErrors), qs(FigureText::date(f.lastDate))},
                shown == 0                        ? SummaryPalette::stripe()
                : SummaryCalculator::struggles(f) ? SummaryPalette::struggling()
                                                  : QColor(Qt::white)});
    }
    report.table({Column{QStringLiteral("レベル"), 14, kLeft}, Column{QStringLiteral("終了/途中"), 11},
                  Column{QStringLiteral("問題"), 7}, Column{QStringLiteral("○"), 6}, Column{QStringLiteral("△"), 6},
                  Column{QStringLiteral("×"), 6}, Column{QStringLiteral("○%"), 8},
                  Column{QStringLiteral("1問の秒"), 10}, Column{QStringLiteral("小数点"), 9},
                  Column{QStringLiteral("書き方"), 9}, Column{QStringLiteral("最後の日"), 14}},
                 rows);
    const LevelFigures &all = pupil.levels[0];
    if (all.decimalPointErrors > 0)
        report.paragraph(QStringLiteral("小数点の位置のまちがいが %1 回ありました（1.2 を 12 や 0.12 と答えるなど）。")
                             .arg(all.decimalPointErrors));
    if (all.formErrors > 0)
        report.paragraph(
            QStringLiteral("答えの値は合っていて書き方がちがったものが %1 回ありました（1.20 や .5 など）。")
                .arg(all.formErrors));

    report.heading(QStringLiteral("レベルごとの ○△× の割合"));
    report.levelBars(pupil.levels);
    report.heading(QStringLiteral("1回目で正解した割合の移り変わり"));
    report.dayLine(pupil.days);
}

} // namespace

bool SummaryPdfWriter::write(const Summary &summary, const QString &path, const QString &folderName) {
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("学習記録のまとめ ― %1").arg(folderName));
    PdfReport report(writer);
    if (!report.isActive()) return false;
    if (summary.classes.empty()) {
        report.startPage(QStringLiteral("学習記録のまとめ"), folderName);
        report.paragraph(QStringLiteral("このフォルダには読める学習記録がありません。"));
    }
    // Each class followed by its pupils, so that a class prints in one piece.
    for (const ClassSummary &group : summary.classes) {
        classPage(report, summary, group, folderName);
        for (std::size_t index : group.pupils) pupilPage(report, summary.pupils[index], folderName);
    }
    return report.finish();
}

} // namespace mirutana::summary
