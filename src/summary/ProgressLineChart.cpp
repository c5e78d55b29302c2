#include "summary/ProgressLineChart.h"

#include "figures/FigureText.h"
#include "figures/ProgressBands.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <set>

namespace mirutana::summary {

ProgressLineChart::ProgressLineChart(QWidget *parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
}

void ProgressLineChart::showPupils(const Summary &summary, const std::vector<std::size_t> &pupils,
                                   std::optional<std::size_t> chosen) {
    const auto bands = ProgressBands::classBands(summary, pupils);
    const auto line =
        chosen ? ProgressBands::pupilLine(summary.pupils[*chosen].days) : std::vector<ProgressBands::Point>{};
    // The days with a point, evenly spaced.
    std::set<std::chrono::sys_days> dates;
    for (const auto &band : bands) dates.insert(band.date);
    for (const auto &point : line) dates.insert(point.date);
    const std::vector<std::chrono::sys_days> axis(dates.begin(), dates.end());
    const auto place = [&](std::chrono::sys_days day) {
        return static_cast<qreal>(std::lower_bound(axis.begin(), axis.end(), day) - axis.begin());
    };

    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("1回目で正解した割合の移り変わり"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days_.clear();
    const std::size_t step = std::max<std::size_t>(1, (axis.size() + 7) / 8); // at most about eight labels
    for (std::size_t i = 0; i < axis.size(); ++i) {
        const QString label = QString::fromStdString(FigureText::shortDate(axis[i]));
        days_ << label;
        if (i % step == 0 || i + 1 == axis.size()) x->append(label, static_cast<qreal>(i));
    }
    x->setRange(-0.5, std::max<qreal>(0.5, static_cast<qreal>(axis.size()) - 0.5));
    auto *y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(5);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    lines_.clear();
    const auto attach = [&](QAbstractSeries *series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        lines_ << series->name();
    };

    if (!bands.empty()) {
        auto *upper = new QLineSeries;
        auto *lower = new QLineSeries;
        auto *median = new QLineSeries;
        for (const auto &band : bands) {
            upper->append(place(band.date), 100.0 * band.high);
            lower->append(place(band.date), 100.0 * band.low);
            median->append(place(band.date), 100.0 * band.median);
        }
        auto *area = new QAreaSeries(upper, lower);
        // The area draws its edges but does not own them.
        upper->setParent(area);
        lower->setParent(area);
        area->setName(QStringLiteral("まん中の半分の児童"));
        area->setColor(QColor(0x2e, 0x86, 0xc1, 60));
        area->setBorderColor(QColor(0x2e, 0x86, 0xc1, 90));
        attach(area);
        median->setName(QStringLiteral("中央値"));
        median->setPointsVisible(bands.size() < 40);
        QPen pen(QColor(0x1b, 0x4f, 0x72));
        pen.setWidthF(2);
        median->setPen(pen);
        attach(median);
    }
    if (chosen && !line.empty()) {
        auto *series = new QLineSeries;
        series->setName(QString::fromStdString(summary.pupils[*chosen].name));
        for (const auto &point : line) series->append(place(point.date), 100.0 * point.share);
        series->setPointsVisible(true);
        QPen pen(QColor(0xd3, 0x54, 0x00));
        pen.setWidthF(3);
        series->setPen(pen);
        attach(series);
        connect(series, &QLineSeries::hovered, this, [this, series, axis](const QPointF &point, bool on) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            const auto i = static_cast<std::size_t>(std::clamp<long>(qRound(point.x()), 0, long(axis.size()) - 1));
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("%1：%2 %3%")
                                   .arg(series->name(), QString::fromStdString(FigureText::shortDate(axis[i])))
                                   .arg(qRound(point.y())),
                               this);
        });
    }

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace mirutana::summary
