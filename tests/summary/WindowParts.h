#pragma once

#include <QAbstractItemView>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <stdexcept>

namespace mirutana::summary::fixture {

// A part of the window, found by its object name as a user finds it by sight.
template <typename Part> Part *part(const QWidget &window, const char *name) {
    auto *found = window.findChild<Part *>(QLatin1String(name));
    if (!found) throw std::runtime_error(std::string("no part named ") + name);
    return found;
}

// The row of a view's model whose first column reads `text` (at any depth).
inline QModelIndex rowOf(const QAbstractItemModel *model, const QString &text,
                         Qt::MatchFlags match = Qt::MatchExactly) {
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, match | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.front();
}

// Clicks the row that reads `text`, as the teacher would; false when there is none.
inline bool clickRow(QTreeView *view, const QString &text, Qt::MatchFlags match = Qt::MatchExactly) {
    const QModelIndex row = rowOf(view->model(), text, match);
    if (!row.isValid()) return false;
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    return view->currentIndex() == row;
}

// The texts of a column, top rows only.
inline QStringList column(const QAbstractItemModel *model, int c, const QModelIndex &parent = {}) {
    QStringList texts;
    for (int r = 0; r < model->rowCount(parent); ++r) texts << model->index(r, c, parent).data().toString();
    return texts;
}

inline QStringList row(const QAbstractItemModel *model, int r, const QModelIndex &parent = {}) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(parent); ++c) texts << model->index(r, c, parent).data().toString();
    return texts;
}

} // namespace mirutana::summary::fixture
