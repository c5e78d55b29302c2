/*
 * Fills a read-only table with one row per class and level, taken from the summary's struggle
 * lines. Each row holds the class, level, pupils, strugglers, problem count, first-try and
 * thrice-wrong shares, median seconds, decimal point errors and the struggling pupils' names. Each
 * numeric cell carries a value beside its text, so sorting goes by number rather than by the text
 * shown.
 */
#include "summary/StruggleTable.h"

#include "figures/FigureText.h"
#include "figures/SummaryTexts.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"
#include "summary/TableItems.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace mirutana::summary {
namespace {

QStandardItem *percentItem(int n, int of) {
    // The sort value is the share itself, so 3 of 4 gives 0.75. With no problems it is -1, so such
    // rows sort below a true 0%.
    return TableItems::number(qs(figures::SummaryTexts::share(n, of)), of == 0 ? -1 : static_cast<double>(n) / of);
}

} // namespace

StruggleTable::StruggleTable(QWidget *parent) : ReadOnlyTable(parent) {
    horizontalHeader()->setStretchLastSection(true);
}

void StruggleTable::showClasses(const figures::Summary &summary, const std::vector<std::size_t> &classes) {
    // Sorting stays off while rows are appended, so a sorted column cannot reorder them midway.
    // sortable() runs once the table is full.
    setSortingEnabled(false);
    items()->clear();
    QStringList captions;
    for (const std::string &caption : figures::SummaryTexts::struggleCaptions()) captions << qs(caption);
    items()->setHorizontalHeaderLabels(captions);

    for (const figures::SummaryTexts::StruggleLine &line : figures::SummaryTexts::struggleLines(summary, classes)) {
        const figures::ClassLevel &l = line.figures();
        const figures::LevelFigures &f = l.figures;
        QStandardItem *level = TableItems::number(qs(figures::FigureText::level(line.level)), line.level);
        level->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QStandardItem *struggling =
            TableItems::number(qs(figures::SummaryTexts::pupilCount(l.struggling)), l.strugglingShare());
        // Only a line with at least one struggling pupil is tinted.
        if (l.struggling > 0) struggling->setBackground(SummaryPalette::struggling());
        items()->appendRow({TableItems::text(qs(line.group->name)), level,
                            TableItems::number(qs(figures::SummaryTexts::pupilCount(l.pupils)), l.pupils), struggling,
                            TableItems::number(QString::number(f.problems), f.problems),
                            percentItem(f.firstTry, f.problems), percentItem(f.wrongThrice, f.problems),
                            TableItems::number(qs(figures::FigureText::seconds(f.medianSeconds)), f.medianSeconds),
                            TableItems::number(QString::number(f.decimalPointErrors), f.decimalPointErrors),
                            TableItems::text(qs(figures::SummaryTexts::strugglingNames(l)))});
    }
    resizeColumnsToContents();
    sortable();
}

} // namespace mirutana::summary
