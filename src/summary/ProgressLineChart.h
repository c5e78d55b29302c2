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
    // The pupils with a line, for the tests.
    QStringList lines() const { return lines_; }

private:
    QStringList lines_;
};

} // namespace mirutana::summary
