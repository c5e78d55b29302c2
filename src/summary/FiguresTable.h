#pragma once

#include "figures/Summary.h"

#include "summary/ReadOnlyTable.h"

#include <QList>

#include <vector>

class QStandardItem;

namespace mirutana::summary {

// The figures as a table: a row per pupil for a class, or a row per level
// for one pupil. Columns sort by their numbers, not their text.
class FiguresTable : public ReadOnlyTable {
    Q_OBJECT
public:
    explicit FiguresTable(QWidget *parent = nullptr);

    // A row per pupil with the figures of all levels together.
    void showPupils(const figures::Summary &summary, const std::vector<std::size_t> &pupils);
    // A row per level the pupil worked, then one for all levels.
    void showLevels(const figures::PupilSummary &pupil);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Every column in view, the captions wrapped where they must.
    void fitColumns();
    void setColumns(const QStringList &captions, const QStringList &tips);
    static QList<QStandardItem *> figureItems(const figures::LevelFigures &figures);
};

} // namespace mirutana::summary
