#pragma once

#include "summary/core/Summary.h"

#include <QChartView>

#include <vector>

namespace mirutana::summary {

// A line per pupil: the share of problems right at the first try, day by day.
class ProgressLineChart : public QChartView {
    Q_OBJECT
public:
    explicit ProgressLineChart(QWidget *parent = nullptr);

    void showPupils(const Summary &summary, const std::vector<std::size_t> &pupils);
    // A line per class, its pupils' problems of each day together: many
    // classes of pupils would be too many lines to read.
    void showClasses(const Summary &summary, const std::vector<std::size_t> &classes);
    // The pupils (or classes) with a line, for the tests.
    QStringList lines() const { return lines_; }

private:
    struct Line {
        QString name;
        std::vector<DayFigures> days;
    };
    void showLines(const std::vector<Line> &lines);

    QStringList lines_;
};

} // namespace mirutana::summary
