#pragma once

#include <QTableView>

class QStandardItemModel;

namespace mirutana::summary {

// A table of figures to read, not to edit: whole rows selected, alternating
// row colours, no row numbers, centred column captions, sortable by any
// column. It shows a model of its own.
class ReadOnlyTable : public QTableView {
    Q_OBJECT
public:
    explicit ReadOnlyTable(QWidget *parent = nullptr);

    QStandardItemModel *items() const { return items_; }

protected:
    // Sorting on, shown as filled (no column sorted yet).
    void sortable();

private:
    QStandardItemModel *items_;
};

} // namespace mirutana::summary
