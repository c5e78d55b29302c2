#include "summary/FiguresTable.h"

#include "summary/NumberItem.h"
#include "summary/SummaryPalette.h"
#include "summary/core/FigureText.h"
#include "summary/core/SummaryCalculator.h"

#include <QHeaderView>

namespace mirutana::summary {
namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

QTableWidgetItem *count(int n) { return new NumberItem(QString::number(n), n); }

QTableWidgetItem *share(int n, int problems) {
    if (problems == 0) return new NumberItem(QString(), -1);
    return new NumberItem(qs(FigureText::percent(n, problems)) + QLatin1Char('%'), static_cast<double>(n) / problems);
}

QTableWidgetItem *text(const QString &s) {
    auto *item = new QTableWidgetItem(s);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

const QStringList kFigureCaptions{
    QStringLiteral("セット"),      QStringLiteral("問題数"),      QStringLiteral("○\n1回目"),
    QStringLiteral("△\n2・3回目"), QStringLiteral("×\n3回とも"),  QStringLiteral("○の\n割合"),
    QStringLiteral("×の\n割合"),   QStringLiteral("1問の\n秒数"), QStringLiteral("小数点の\n位置"),
    QStringLiteral("書き方"),      QStringLiteral("最後の日")};
const QStringList kFigureTips{
    QStringLiteral("したセットの数。（途中）は、ミルタナを終えたなどでメニューにもどらずに終わったセット"),
    QStringLiteral("○・△・× のついた問題の数"),
    QStringLiteral("1回目の答えで正解した問題"),
    QStringLiteral("2回目か3回目の答えで正解した問題"),
    QStringLiteral("3回ともまちがえた問題"),
    QStringLiteral("問題数のうち 1回目で正解した割合"),
    QStringLiteral("問題数のうち 3回ともまちがえた割合"),
    QStringLiteral("1問にかかった時間の中央値（問題が出てから最後の答えまで）"),
    QStringLiteral("数字は合っていて小数点の位置がちがう答え（1.2 を 12 や 0.12 と答えた）の回数"),
    QStringLiteral("値は合っていて書き方がちがう答え（1.20 や .5）の回数"),
    QStringLiteral("最後にセットをした日")};

} // namespace

FiguresTable::FiguresTable(QWidget *parent) : ReadOnlyTable(parent) {}

void FiguresTable::setColumns(const QStringList &captions, const QStringList &tips) {
    setSortingEnabled(false);
    clear();
    setColumnCount(static_cast<int>(captions.size()));
    for (int i = 0; i < captions.size(); ++i) {
        auto *header = new QTableWidgetItem(captions[i]);
        header->setToolTip(tips.value(i));
        setHorizontalHeaderItem(i, header);
    }
}

void FiguresTable::fillFigures(int row, int column, const LevelFigures &f) {
    setItem(row, column++,
            new NumberItem(f.setsCutShort == 0 ? QString::number(f.sets())
                                               : QStringLiteral("%1（途中%2）").arg(f.sets()).arg(f.setsCutShort),
                           f.sets()));
    setItem(row, column++, count(f.problems));
    setItem(row, column++, count(f.firstTry));
    setItem(row, column++, count(f.later));
    setItem(row, column++, count(f.wrongThrice));
    QTableWidgetItem *firstTry = share(f.firstTry, f.problems);
    // The first-try share tells at a glance who needs help.
    if (SummaryCalculator::struggles(f)) firstTry->setBackground(SummaryPalette::struggling());
    setItem(row, column++, firstTry);
    setItem(row, column++, share(f.wrongThrice, f.problems));
    setItem(row, column++, new NumberItem(qs(FigureText::seconds(f.medianSeconds)), f.medianSeconds));
    setItem(row, column++, count(f.decimalPointErrors));
    setItem(row, column++, count(f.formErrors));
    setItem(row, column++, text(qs(FigureText::date(f.lastDate))));
}

void FiguresTable::showPupils(const Summary &summary, const std::vector<std::size_t> &pupils) {
    setColumns(QStringList{QStringLiteral("名前"), QStringLiteral("クラス"), QStringLiteral("取り組んだ\nレベル")} +
                   kFigureCaptions,
               QStringList{QString(), QString(), QStringLiteral("セットをしたレベル")} + kFigureTips);
    setRowCount(static_cast<int>(pupils.size()));
    int row = 0;
    for (std::size_t index : pupils) {
        const PupilSummary &pupil = summary.pupils[index];
        std::vector<int> levels;
        for (int level = 1; level <= PupilSummary::kLevels; ++level)
            if (pupil.levels[static_cast<std::size_t>(level)].practiced()) levels.push_back(level);
        setItem(row, 0, text(qs(pupil.name)));
        setItem(row, 1, text(qs(pupil.className)));
        setItem(row, 2, text(qs(FigureText::levelRuns(levels))));
        fillFigures(row, 3, pupil.levels[0]);
        ++row;
    }
    bool oneClass = true;
    for (std::size_t index : pupils)
        oneClass = oneClass && summary.pupils[index].className == summary.pupils[pupils.front()].className;
    setColumnHidden(1, oneClass);
    // Sortable by any column, shown first by class and name.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    resizeColumnsToContents();
}

void FiguresTable::showLevels(const PupilSummary &pupil) {
    setColumns(QStringList{QStringLiteral("レベル")} + kFigureCaptions, QStringList{QString()} + kFigureTips);
    setColumnHidden(1, false);
    int row = 0;
    for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
        const int shown = level > PupilSummary::kLevels ? 0 : level; // all levels last
        const LevelFigures &f = pupil.levels[static_cast<std::size_t>(shown)];
        if (!f.practiced()) continue;
        setRowCount(row + 1);
        setItem(row, 0, new NumberItem(qs(FigureText::level(shown)), shown == 0 ? 99 : shown));
        item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fillFigures(row, 1, f);
        if (shown == 0)
            for (int c = 0; c < columnCount(); ++c) {
                QFont bold = item(row, c)->font();
                bold.setBold(true);
                item(row, c)->setFont(bold);
            }
        ++row;
    }
    setRowCount(row);
    resizeColumnsToContents();
}

} // namespace mirutana::summary
