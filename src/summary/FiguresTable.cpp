#include "summary/FiguresTable.h"

#include "summary/NumberItem.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"
#include "summary/core/FigureColumns.h"
#include "summary/core/FigureText.h"
#include "summary/core/SummaryCalculator.h"

#include "summary/WrappingHeader.h"

#include <QHeaderView>
#include <QScrollBar>

namespace mirutana::summary {
namespace {

QTableWidgetItem *text(const QString &s) {
    auto *item = new QTableWidgetItem(s);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QStringList figureCaptions() {
    QStringList captions;
    for (const FigureColumn &column : FigureColumns::all()) captions << qs(column.caption);
    return captions;
}

QStringList figureTips() {
    QStringList tips;
    for (const FigureColumn &column : FigureColumns::all()) tips << qs(column.tip);
    return tips;
}

} // namespace

FiguresTable::FiguresTable(QWidget *parent) : ReadOnlyTable(parent) {
    setHorizontalHeader(new WrappingHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void FiguresTable::fitColumns() { static_cast<WrappingHeader *>(horizontalHeader())->fit(viewport()->width()); }

void FiguresTable::resizeEvent(QResizeEvent *event) {
    ReadOnlyTable::resizeEvent(event);
    fitColumns();
}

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
    for (const FigureColumn &figure : FigureColumns::all()) {
        auto *item = new NumberItem(qs(figure.text(f)), figure.value(f));
        // The first-try share tells at a glance who needs help.
        if (figure.firstTryShare && SummaryCalculator::struggles(f)) item->setBackground(SummaryPalette::struggling());
        setItem(row, column++, item);
    }
}

void FiguresTable::showPupils(const Summary &summary, const std::vector<std::size_t> &pupils) {
    setColumns(QStringList{QStringLiteral("名前"), QStringLiteral("クラス"), QStringLiteral("取り組んだ\nレベル")} +
                   figureCaptions(),
               QStringList{QString(), QString(), QStringLiteral("セットをしたレベル")} + figureTips());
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
    fitColumns();
}

void FiguresTable::showLevels(const PupilSummary &pupil) {
    setColumns(QStringList{QStringLiteral("レベル")} + figureCaptions(), QStringList{QString()} + figureTips());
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
    fitColumns();
}

} // namespace mirutana::summary
