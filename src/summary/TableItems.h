#pragma once

#include <QStandardItem>

namespace mirutana::summary {

// Cells of the window's tables: text sorted as text, figures shown as text
// ("83.3%") and sorted by their number.
struct TableItems {
    static constexpr int kSortRole = Qt::UserRole + 10;

    static QStandardItem *text(const QString &text) {
        auto *item = new QStandardItem(text);
        item->setData(text, kSortRole);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return item;
    }
    static QStandardItem *number(const QString &text, double value) {
        auto *item = new QStandardItem(text);
        item->setData(value, kSortRole);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    }
};

} // namespace mirutana::summary
