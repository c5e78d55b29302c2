#pragma once

#include "figures/SummaryPeriod.h"

#include <QDate>
#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QDateEdit;
class QToolBar;

namespace mirutana::summary {

// The period box of the toolbar: today, this week, two dates or all days.
class PeriodChooser : public QObject {
    Q_OBJECT
public:
    // The choices of the box, in its order.
    enum Choice { kToday = 0, kWeek = 1, kDates = 2, kAllDays = 3 };

    // Adds the box and its two dates to `toolbar`; `today` tells the day.
    PeriodChooser(QToolBar &toolbar, std::function<QDate()> today);

    // Follows the period the figures are of, without telling.
    void show(const figures::SummaryPeriod &period);

signals:
    void chosen(const figures::SummaryPeriod &period);

private:
    void choose();
    void showDates();

    std::function<QDate()> today_;
    QComboBox *box_;
    QDateEdit *from_;
    QDateEdit *to_;
    QAction *fromAction_;
    QAction *toAction_;
};

} // namespace mirutana::summary
