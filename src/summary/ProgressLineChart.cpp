#include "summary/ProgressLineChart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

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
    std::vector<Line> lines;
    for (std::size_t index : pupils)
        lines.push_back({QString::fromStdString(summary.pupils[index].name), summary.pupils[index].days});
    showLines(lines);
}

void ProgressLineChart::showClasses(const Summary &summary, const std::vector<std::size_t> &classes) {
    std::vector<Line> lines;
    for (std::size_t c : classes) {
        std::map<std::chrono::sys_days, DayFigures> days;
        for (std::size_t index : summary.classes[c].pupils)
            for (const DayFigures &day : summary.pupils[index].days) {
                DayFigures &sum = days[day.date];
                sum.date = day.date;
                sum.problems += day.problems;
                sum.firstTry += day.firstTry;
            }
        Line line{QString::fromStdString(summary.classes[c].name), {}};
        for (const auto &[date, day] : days) line.days.push_back(day);
        lines.push_back(std::move(line));
    }
    showLines(lines);
}

void ProgressLineChart::showLines(const std::vector<Line> &lines) {
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("1回目で正解した割合の移り変わり"));
    chart->setAnimationOptions(QChart::NoAnimation);
    // Many lines are thinner, and a legend of them all would not fit: the
    // name of a line shows when the pointer is on it.
    const bool many = lines.size() > 8;
    chart->legend()->setVisible(!many);
    chart->legend()->setAlignment(Qt::AlignBottom);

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
    for (const Line &line : lines) {
        if (line.days.empty()) continue;
        auto *series = new QLineSeries;
        series->setName(line.name);
        series->setPointsVisible(!many);
        for (const DayFigures &day : line.days) {
            const qint64 t = msecsOf(day.date);
            series->append(static_cast<qreal>(t), 100.0 * day.firstTryShare());
            first = std::min(first, t);
            last = std::max(last, t);
        }
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        connect(series, &QLineSeries::hovered, this, [this, series](const QPointF &point, bool on) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("%1：%2 %3%")
                    .arg(series->name(),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).toString(QStringLiteral("M/d")))
                    .arg(qRound(point.y())),
                this);
        });
        QPen pen = series->pen();
        pen.setWidthF(many ? 1.5 : 2.5);
        series->setPen(pen);
        lines_ << series->name();
    }
    if (lines_.isEmpty()) first = last = QDateTime::currentMSecsSinceEpoch();
    // Half a day either side, so that the first and last points are not on the frame.
    constexpr qint64 kHalfDay = 12LL * 3600 * 1000;
    x->setRange(QDateTime::fromMSecsSinceEpoch(first - kHalfDay), QDateTime::fromMSecsSinceEpoch(last + kHalfDay));
    x->setTickCount(std::clamp<int>(static_cast<int>((last - first) / (2 * kHalfDay)) + 2, 2, 7));

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace mirutana::summary
