/*
 * Sets up a read-only table view over a QStandardItemModel it owns, with whole rows selected and
 * row numbers hidden; subclasses call sortable to turn sorting on.
 */
#include "summary/ReadOnlyTable.h"

#include "summary/TableItems.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace mirutana::summary {

ReadOnlyTable::ReadOnlyTable(QWidget *parent) : QTableView(parent), items_(new QStandardItemModel(this)) {
    // Sorting compares the items' sort-role values, not their shown text.
    items_->setSortRole(TableItems::kSortRole);
    setModel(items_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void ReadOnlyTable::sortable() {
    // A section of -1 keeps enabling sorting from sorting by a column at once.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

} // namespace mirutana::summary
