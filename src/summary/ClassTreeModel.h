#pragma once

#include "figures/Summary.h"

#include <QStandardItemModel>

namespace mirutana::summary {

// The classes and their pupils under "all classes": each with its first-try
// share, and who is doing a set right now.
class ClassTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Kind { kAll = 0, kClass = 1, kPupil = 2 };
    static constexpr int kKindRole = Qt::UserRole;
    static constexpr int kClassRole = Qt::UserRole + 1;
    static constexpr int kPupilRole = Qt::UserRole + 2;

    explicit ClassTreeModel(QObject *parent = nullptr);

    // Fills the tree from the summary; returns the row that stands for the
    // same choice as `chosen` did before (all classes when it is gone).
    QModelIndex fill(const figures::Summary &summary, const QModelIndex &chosen);
};

} // namespace mirutana::summary
