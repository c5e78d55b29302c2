#pragma once

#include "figures/LevelFigures.h"
#include "figures/PupilSummary.h"

#include <QChartView>

#include <array>

namespace mirutana::summary {

// A bar per level worked: ○, △ and × as shares of its problems.
class LevelBarChart : public QChartView {
    Q_OBJECT
public:
    explicit LevelBarChart(QWidget *parent = nullptr);

    void showLevels(const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels);
    // The chart alone, as the window shows it, for the PDF to draw too.
    static QChart *makeChart(const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels);

private:
    QStringList categories_; // the levels shown, for the tooltips
};

} // namespace mirutana::summary
