/*
 * Builds a three-column tree: an "all" row holding a row per class, each holding its pupils, with
 * the first-try share of all levels together and, for pupils doing a set now, that set's progress.
 * fill() rebuilds the tree from nothing and finds the row matching the earlier choice by kind,
 * class name and pupil name, as the old indexes go with the removed rows.
 */
#include "summary/ClassTreeModel.h"

#include "figures/FigureText.h"
#include "figures/SetTexts.h"
#include "figures/SummaryCalculator.h"
#include "figures/SummaryCaptions.h"
#include "figures/SummaryTexts.h"
#include "summary/QtText.h"

namespace mirutana::summary {
namespace {

QString share(const figures::LevelFigures &f) { return qs(figures::SummaryTexts::share(f.firstTry, f.problems)); }

// Right-aligned so the shares line up as numbers.
QStandardItem *shareItem(const figures::LevelFigures &f) {
    auto *item = new QStandardItem(share(f));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ClassTreeModel::ClassTreeModel(QObject *parent) : QStandardItemModel(parent) {
    using Captions = figures::SummaryCaptions::ClassTree;
    setHorizontalHeaderLabels({Captions::names, Captions::firstTryShare, Captions::working});
    setHeaderData(2, Qt::Horizontal, QStringLiteral("いまセットを解いている児童: レベルと、ここまでの ○△×"),
                  Qt::ToolTipRole);
}

QModelIndex ClassTreeModel::fill(const figures::Summary &summary, const QModelIndex &chosen) {
    // Read before removeRows below takes away the row `chosen` points at; an invalid index stands
    // for the all row.
    const int kind = chosen.isValid() ? chosen.data(kKindRole).toInt() : kAll;
    const QString className = chosen.data(kClassRole).toString();
    const QString pupilName = chosen.data(kPupilRole).toString();
    removeRows(0, rowCount());

    auto *all = new QStandardItem(qs(figures::SummaryTexts::everyoneTitle(summary.pupils.size())));
    all->setData(kAll, kKindRole);
    appendRow(all);
    // Stays the all row when no class or pupil matches the earlier choice.
    QStandardItem *select = all;
    for (const figures::ClassSummary &group : summary.classes) {
        auto *classItem = new QStandardItem(qs(figures::SummaryTexts::classTitle(group.name, group.pupils.size())));
        classItem->setData(kClass, kKindRole);
        classItem->setData(qs(group.name), kClassRole);
        auto *classWorking = new QStandardItem;
        // levels[0] holds all levels together, as for the pupils; the third cell stays empty until
        // the class's pupils are counted below.
        all->appendRow({classItem, shareItem(group.levels[0].figures), classWorking});
        if (kind == kClass && className == qs(group.name)) select = classItem;
        int working = 0;
        // group.pupils holds indexes into summary.pupils.
        for (std::size_t index : group.pupils) {
            const figures::PupilSummary &pupil = summary.pupils[index];
            const figures::LevelFigures &f = pupil.levels[0];
            auto *pupilItem = new QStandardItem(qs(pupil.name));
            pupilItem->setData(kPupil, kKindRole);
            pupilItem->setData(qs(group.name), kClassRole);
            pupilItem->setData(qs(pupil.name), kPupilRole);
            QStandardItem *shareCell = shareItem(f);
            // The share turns red for a pupil SummaryCalculator::struggles flags.
            if (figures::SummaryCalculator::struggles(f)) shareCell->setForeground(QColor(0xc0, 0x39, 0x2b));
            auto *now = new QStandardItem;
            if (pupil.workingNow()) {
                // workingSet indexes the pupil's sets only once workingNow() holds.
                const figures::SetOverview &set = pupil.sets()[static_cast<std::size_t>(pupil.workingSet)];
                now->setText(qs(figures::SetTexts::working(set)));
                now->setToolTip(qs(figures::SetTexts::workingSince(set)));
                now->setForeground(QColor(0x1e, 0x7b, 0x34));
                QFont bold = pupilItem->font();
                bold.setBold(true);
                pupilItem->setFont(bold);
                ++working;
            }
            classItem->appendRow({pupilItem, shareCell, now});
            // A pupil matches only within the same class, so a name found in two classes picks the
            // right row.
            if (kind == kPupil && className == qs(group.name) && pupilName == qs(pupil.name)) select = pupilItem;
        }
        // A class with nobody working keeps an empty cell.
        if (working > 0) classWorking->setText(qs(figures::SummaryTexts::pupilsWorking(working)));
    }
    return select->index();
}

} // namespace mirutana::summary
