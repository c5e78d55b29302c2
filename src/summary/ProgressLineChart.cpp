/*
 * Charts the first-try share day by day. ProgressBands supplies a quartile band and median over
 * the given pupils, and optionally one pupil's own line. The x value of every point is its day's
 * index among the sorted days that have data, so days without work take no room. The full list of
 * day labels is stored as a property on the x axis. labelDays names only as many of them as the
 * width allows, and resizeEvent reruns it on the chart in view. showPupils also keeps that list to
 * name the hovered day in the pupil line's tooltip.
 */
#include "summary/ProgressLineChart.h"

#include "figures/FigureText.h"
#include "figures/ProgressBands.h"
#include "figures/SummaryCaptions.h"
#include "summary/QtText.h"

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

void ProgressLineChart::labelDays(QChart *chart, int width) {
    auto *x = static_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).front());
    const QStringList days = x->property(kDaysProperty).toStringList();
    // All labels are removed first, so a call after a resize does not pile new labels on the old
    // ones.
    for (const QString &label : x->categoriesLabels()) x->remove(label);
    if (days.isEmpty()) return;
    // As many labels as fit side by side with a gap, counted back from the
    // newest day, which is always named.
    const QFontMetrics metrics(x->labelsFont());
    const int room = metrics.horizontalAdvance(QStringLiteral("00/00")) * 2;
    const auto fit = std::max<qsizetype>(1, (width - 80) / std::max(1, room));
    // Example: if "00/00" is 30 pixels wide, room is 60. At a width of 680, fit = (680 − 80) / 60
    // = 10, and 25 days give step = ⌈25 / 10⌉ = 3. That names days 24, 21, … , 0, nine labels.
    const qsizetype step = std::max<qsizetype>(1, (days.size() + fit - 1) / fit);
    QList<qsizetype> shown;
    // Counting down from the newest day and prepending keeps the indices ascending for append.
    for (qsizetype i = days.size() - 1; i >= 0; i -= step) shown.prepend(i);
    for (qsizetype i : shown) x->append(days[i], static_cast<qreal>(i));
    // Half a slot of margin on each side. The 0.5 floor gives a single day, or none, the range
    // −0.5 to 0.5.
    x->setRange(-0.5, std::max<qreal>(0.5, static_cast<qreal>(days.size()) - 0.5));
}

QChart *ProgressLineChart::makeChart(const figures::Summary &summary, const std::vector<std::size_t> &pupils,
                                     std::optional<std::size_t> chosen, int width) {
    const auto bands = figures::ProgressBands::classBands(summary, pupils);
    const auto line = chosen ? figures::ProgressBands::pupilLine(summary.pupils[*chosen].days)
                             : std::vector<figures::ProgressBands::Point>{};
    // The days with a point, evenly spaced.
    std::set<std::chrono::sys_days> dates;
    for (const auto &band : bands) dates.insert(band.date);
    for (const auto &point : line) dates.insert(point.date);
    const std::vector<std::chrono::sys_days> axis(dates.begin(), dates.end());
    // Every day passed here is in `axis`, so lower_bound finds it exactly. With days d1 < d2 < d3,
    // d2 maps to 1.
    const auto place = [&](std::chrono::sys_days day) {
        return static_cast<qreal>(std::lower_bound(axis.begin(), axis.end(), day) - axis.begin());
    };

    auto *chart = new QChart;
    chart->setTitle(figures::SummaryCaptions::ProgressChart::title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *x = new QCategoryAxis;
    // Each label sits under its own day's point rather than between category bounds.
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QStringList days;
    for (const auto day : axis) days << qs(figures::FigureText::shortDate(day));
    x->setProperty(kDaysProperty, days);
    auto *y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(5);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // labelDays finds the axis through the chart, so the axes must be added first.
    labelDays(chart, width);
    // A series must be on the chart before an axis can be attached to it.
    const auto attach = [&](QAbstractSeries *series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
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
        area->setName(figures::SummaryCaptions::ProgressChart::middleHalf);
        area->setColor(QColor(0x2e, 0x86, 0xc1, 60));
        area->setBorderColor(QColor(0x2e, 0x86, 0xc1, 90));
        attach(area);
        median->setName(figures::SummaryCaptions::ProgressChart::median);
        // Point markers are hidden once there are 40 or more days in the band.
        median->setPointsVisible(bands.size() < 40);
        QPen pen(QColor(0x1b, 0x4f, 0x72));
        pen.setWidthF(2);
        median->setPen(pen);
        attach(median);
    }
    // The pupil's line is added last, which is where showPupils looks for it.
    if (chosen && !line.empty()) {
        auto *series = new QLineSeries;
        series->setName(qs(summary.pupils[*chosen].name));
        for (const auto &point : line) series->append(place(point.date), 100.0 * point.share);
        series->setPointsVisible(true);
        QPen pen(QColor(0xd3, 0x54, 0x00));
        pen.setWidthF(3);
        series->setPen(pen);
        attach(series);
    }
    return chart;
}

void ProgressLineChart::showPupils(const figures::Summary &summary, const std::vector<std::size_t> &pupils,
                                   std::optional<std::size_t> chosen) {
    QChart *chart = makeChart(summary, pupils, chosen, width());
    days_ = chart->axes(Qt::Horizontal).front()->property(kDaysProperty).toStringList();
    // When the pupil has no line, the last series is the median. Matching the pupil's name keeps
    // the tooltip off that series.
    if (chosen && !chart->series().isEmpty() && chart->series().back()->name() == qs(summary.pupils[*chosen].name)) {
        auto *series = static_cast<QLineSeries *>(chart->series().back());
        connect(series, &QLineSeries::hovered, this, [this, series](const QPointF &point, bool on) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            // The hovered x is an axis index. It is rounded and clamped into days_, so 2.4 reads
            // day 2.
            const auto i = std::clamp<qsizetype>(qRound(point.x()), 0, std::max<qsizetype>(0, days_.size() - 1));
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("%1：%2 %3%").arg(series->name(), days_.value(i)).arg(qRound(point.y())),
                               this);
        });
    }
    // The released chart is deleted by hand, as the view does not delete it.
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

void ProgressLineChart::resizeEvent(QResizeEvent *event) {
    QChartView::resizeEvent(event);
    // The view's default chart, before any call to showPupils, has no axes for labelDays to use.
    if (!chart()->axes(Qt::Horizontal).isEmpty()) labelDays(chart(), width());
}

} // namespace mirutana::summary
