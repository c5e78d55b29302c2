/*
 * Fills a ReadOnlyTable's model with rows of figures: setColumns() clears the model and sets
 * captions and tips, then showPupils() or showLevels() append rows whose figure cells come from
 * FigureColumns::all() through figureItems(). The WrappingHeader fits the columns to the
 * viewport's width after each fill and on each resize.
 */
#include "summary/FiguresTable.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "figures/SummaryCalculator.h"
#include "figures/SummaryCaptions.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"
#include "summary/TableItems.h"
#include "summary/WrappingHeader.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace mirutana::summary {

FiguresTable::FiguresTable(QWidget *parent) : ReadOnlyTable(parent) {
    // fitColumns() casts horizontalHeader() back to WrappingHeader, so this header must stay the
    // one in place.
    setHorizontalHeader(new WrappingHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void FiguresTable::fitColumns() { static_cast<WrappingHeader *>(horizontalHeader())->fit(viewport()->width()); }

void FiguresTable::resizeEvent(QResizeEvent *event) {
    ReadOnlyTable::resizeEvent(event);
    fitColumns();
}

void FiguresTable::setColumns(const QStringList &captions, const QStringList &tips) {
    // Sorting stays off while rows are appended; showPupils turns it on again through sortable(),
    // while showLevels leaves it off, so its all-levels row stays last.
    setSortingEnabled(false);
    items()->clear();
    items()->setColumnCount(static_cast<int>(captions.size()));
    for (int i = 0; i < captions.size(); ++i) {
        items()->setHeaderData(i, Qt::Horizontal, captions[i]);
        // tips.value(i) gives an empty tip where `tips` is shorter than `captions`.
        items()->setHeaderData(i, Qt::Horizontal, tips.value(i), Qt::ToolTipRole);
    }
}

QList<QStandardItem *> FiguresTable::figureItems(const figures::LevelFigures &f) {
    QList<QStandardItem *> items;
    for (const figures::FigureColumn &figure : figures::FigureColumns::all()) {
        // Each cell gets the figure's text and its value, the number its column sorts by.
        QStandardItem *item = TableItems::number(qs(figure.text(f)), figure.value(f));
        // The first-try share tells at a glance who needs help.
        if (figure.firstTryShare && figures::SummaryCalculator::struggles(f))
            item->setBackground(SummaryPalette::struggling());
        items << item;
    }
    return items;
}

namespace {

QStringList figureCaptions() {
    QStringList captions;
    for (const figures::FigureColumn &column : figures::FigureColumns::all()) captions << qs(column.caption);
    return captions;
}

QStringList figureTips() {
    QStringList tips;
    for (const figures::FigureColumn &column : figures::FigureColumns::all()) tips << qs(column.tip);
    return tips;
}

} // namespace

void FiguresTable::showPupils(const figures::Summary &summary, const std::vector<std::size_t> &pupils) {
    using Captions = figures::SummaryCaptions::PupilTable;
    // Name, class and the levels run come before the figure columns; of the three, only the levels
    // run has a tip.
    setColumns(QStringList{Captions::name, Captions::className, Captions::levelRuns} + figureCaptions(),
               QStringList{QString(), QString(), Captions::levelRunsTip} + figureTips());
    for (std::size_t index : pupils) {
        const figures::PupilSummary &pupil = summary.pupils[index];
        std::vector<int> levels;
        // The levels from 1 to kLevels the pupil practised, such as {1, 2, 4}; index 0 holds all
        // levels together and is left out.
        for (int level = 1; level <= figures::PupilSummary::kLevels; ++level)
            if (pupil.levels[static_cast<std::size_t>(level)].practiced()) levels.push_back(level);
        items()->appendRow(QList<QStandardItem *>{TableItems::text(qs(pupil.name)),
                                                  TableItems::text(qs(pupil.className)),
                                                  TableItems::text(qs(figures::FigureText::levelRuns(levels)))} +
                           figureItems(pupil.levels[0]));
    }
    // Stays true for no pupils or pupils of one class, and the class column is then hidden;
    // pupils.front() is reached only when the list has a pupil.
    bool oneClass = true;
    for (std::size_t index : pupils)
        oneClass = oneClass && summary.pupils[index].className == summary.pupils[pupils.front()].className;
    setColumnHidden(1, oneClass);
    // Sortable by any column, shown first by class and name.
    sortable();
    fitColumns();
}

void FiguresTable::showLevels(const figures::PupilSummary &pupil) {
    setColumns(QStringList{figures::SummaryCaptions::PupilTable::level} + figureCaptions(),
               QStringList{QString()} + figureTips());
    // Column 1 may still be hidden from showPupils, and here it holds the first figure.
    setColumnHidden(1, false);
    // Runs one past kLevels so that index 0, all levels together, is the last row.
    for (int level = 1; level <= figures::PupilSummary::kLevels + 1; ++level) {
        const int shown = level > figures::PupilSummary::kLevels ? 0 : level; // all levels last
        const figures::LevelFigures &f = pupil.levels[static_cast<std::size_t>(shown)];
        if (!f.practiced()) continue;
        // Sort value 99 puts the all-levels row after every real level.
        QStandardItem *name = TableItems::number(qs(figures::FigureText::level(shown)), shown == 0 ? 99 : shown);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QList<QStandardItem *> row = QList<QStandardItem *>{name} + figureItems(f);
        // Every cell of the all-levels row is bold.
        if (shown == 0)
            for (QStandardItem *item : row) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        items()->appendRow(row);
    }
    fitColumns();
}

} // namespace mirutana::summary
