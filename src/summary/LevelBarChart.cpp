/*
 * Draws one percent-stacked bar per level that has problems, splitting it into first-try, later
 * and wrong-thrice counts. makeChart is static and builds a complete chart that the caller owns.
 * showLevels builds one the same way, copies its level labels into categories_ for the hover
 * tooltip, and swaps it into the view in place of the previous chart.
 */
#include "summary/LevelBarChart.h"

#include "figures/SummaryCaptions.h"
#include "summary/SummaryPalette.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QPercentBarSeries>
#include <QToolTip>
#include <QValueAxis>

namespace mirutana::summary {

LevelBarChart::LevelBarChart(QWidget *parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
}

// Index 0 of `levels` is never read. Levels with no problems are skipped, so bar positions need
// not match level numbers: if only levels 1 and 3 have problems, bar 1 is level 3.
QChart *LevelBarChart::makeChart(const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels) {
    auto *chart = new QChart;
    using Captions = figures::SummaryCaptions::LevelChart;
    chart->setTitle(Captions::title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *firstTry = new QBarSet(Captions::firstTry);
    auto *later = new QBarSet(Captions::later);
    auto *wrong = new QBarSet(Captions::wrongThrice);
    firstTry->setColor(SummaryPalette::firstTry());
    later->setColor(SummaryPalette::later());
    wrong->setColor(SummaryPalette::wrongThrice());
    QStringList categories;
    for (int level = 1; level <= figures::PupilSummary::kLevels; ++level) {
        const figures::LevelFigures &f = levels[static_cast<std::size_t>(level)];
        if (f.problems == 0) continue;
        categories << QString::number(level);
        *firstTry << f.firstTry;
        *later << f.later;
        *wrong << f.wrongThrice;
    }
    // A percent series scales each bar to the sum of its three sets. The append order sets both
    // the stacking order and the legend order.
    auto *series = new QPercentBarSeries;
    series->append(firstTry);
    series->append(later);
    series->append(wrong);
    series->setBarWidth(0.6);
    chart->addSeries(series);

    auto *x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(Captions::axis);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(5);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return chart;
}

void LevelBarChart::showLevels(const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels) {
    QChart *chart = makeChart(levels);
    auto *series = static_cast<QPercentBarSeries *>(chart->series().front());
    // The hovered signal gives a bar index, and this list turns it back into the level label.
    // value() yields an empty string for an index outside it.
    categories_ = static_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).front())->categories();
    connect(series, &QPercentBarSeries::hovered, this, [this](bool on, int index, QBarSet *set) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(),
                           QString(figures::SummaryCaptions::LevelChart::tip)
                               .arg(categories_.value(index), set->label())
                               .arg(set->at(index)),
                           this);
    });
    // The view does not delete the chart it releases, so the old one is deleted here, after the
    // new one is in place.
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace mirutana::summary
