#pragma once

#include "figures/Summary.h"

#include <QChartView>

#include <optional>
#include <vector>

namespace mirutana::summary {

// The first-try share over time: the median of the pupils shown with a
// band between its quartiles, and the chosen pupil drawn over it. Only
// days with work take room, side by side, so that a late single set does
// not squeeze the term into a corner.
class ProgressLineChart : public QChartView {
    Q_OBJECT
public:
    explicit ProgressLineChart(QWidget *parent = nullptr);

    // The band of these pupils, with one of them drawn over it.
    void showPupils(const figures::Summary &summary, const std::vector<std::size_t> &pupils,
                    std::optional<std::size_t> chosen = std::nullopt);
    // The chart alone, as the window shows it, for the PDF to draw too; its
    // dates are named as far apart as `width` pixels need.
    static QChart *makeChart(const figures::Summary &summary, const std::vector<std::size_t> &pupils,
                             std::optional<std::size_t> chosen, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void labelDays(QChart *chart, int width);
    static constexpr const char *kDaysProperty = "days"; // every day along the axis, on the axis

    QStringList days_; // along the axis, oldest first, for the tooltips
};

} // namespace mirutana::summary
