#include "summary/ProgressLineChart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <chrono>
#include <limits>

namespace mirutana::summary {
namespace {

qint64 msecsOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    const QDate date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day())));
    return date.startOfDay().toMSecsSinceEpoch();
}

} // namespace

ProgressLineChart::ProgressLineChart(QWidget *parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
}

void ProgressLineChart::showPupils(const Summary &summary, const std::vector<std::size_t> &pupils) {
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("1回目で正解した割合の移り変わり"));
    chart->setAnimationOptions(QChart::NoAnimation);
    // A class is many lines: the names go beside the chart.
    chart->legend()->setAlignment(pupils.size() > 6 ? Qt::AlignRight : Qt::AlignBottom);

    auto *x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("M/d"));
    auto *y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(5);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    lines_.clear();
    for (std::size_t index : pupils) {
        const PupilSummary &pupil = summary.pupils[index];
        if (pupil.days.empty()) continue;
        auto *series = new QLineSeries;
        series->setName(QString::fromStdString(pupil.name));
        series->setPointsVisible(true);
        for (const DayFigures &day : pupil.days) {
            const qint64 t = msecsOf(day.date);
            series->append(static_cast<qreal>(t), 100.0 * day.firstTryShare());
            first = std::min(first, t);
            last = std::max(last, t);
        }
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        lines_ << series->name();
    }
    if (lines_.isEmpty()) {
        first = last = QDateTime::currentMSecsSinceEpoch();
    }
    // Half a day either side, so that the first and last points are not on the frame.
    constexpr qint64 kHalfDay = 12LL * 3600 * 1000;
    x->setRange(QDateTime::fromMSecsSinceEpoch(first - kHalfDay), QDateTime::fromMSecsSinceEpoch(last + kHalfDay));
    x->setTickCount(std::clamp<int>(static_cast<int>((last - first) / (2 * kHalfDay)) + 2, 2, 8));

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace mirutana::summary
