/*
 * Adds a period combo box and two date edits to a toolbar and turns the chosen item into a
 * SummaryPeriod sent through chosen. The date edits appear only for the two-dates choice. choose
 * runs on any change by the user. show sets the widgets from a period with their signals blocked,
 * so it sends nothing. Both use today_ for the current day, so a period they produce and one they
 * recognise agree.
 */
#include "summary/PeriodChooser.h"

#include "figures/SummaryCaptions.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QToolBar>

namespace mirutana::summary {
namespace {

QDate qdate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

std::chrono::sys_days dayOf(const QDate &date) {
    return std::chrono::sys_days{std::chrono::year{date.year()} /
                                 std::chrono::month{static_cast<unsigned>(date.month())} /
                                 std::chrono::day{static_cast<unsigned>(date.day())}};
}

} // namespace

PeriodChooser::PeriodChooser(QToolBar &toolbar, std::function<QDate()> today)
    : QObject(&toolbar), today_(std::move(today)) {
    using Captions = figures::SummaryCaptions::Period;
    toolbar.addWidget(new QLabel(QStringLiteral(" %1 ").arg(Captions::label)));
    box_ = new QComboBox;
    box_->setObjectName(QStringLiteral("period"));
    box_->addItems({Captions::today, Captions::week, Captions::range, Captions::all});
    // The box starts on all days. Its index signal is connected only after this, so setting up the
    // box sends no period.
    box_->setCurrentIndex(kAllDays);
    toolbar.addWidget(box_);
    // The edits start at the system's current date, not at today_.
    from_ = new QDateEdit(QDate::currentDate());
    to_ = new QDateEdit(QDate::currentDate());
    from_->setObjectName(QStringLiteral("periodFrom"));
    to_->setObjectName(QStringLiteral("periodTo"));
    for (QDateEdit *edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        connect(edit, &QDateEdit::dateChanged, this, &PeriodChooser::choose);
    }
    // A widget on a toolbar is hidden through the action addWidget returns, which is why the
    // actions are kept for showDates.
    fromAction_ = toolbar.addWidget(from_);
    toAction_ = toolbar.addWidget(to_);
    showDates();
    connect(box_, &QComboBox::currentIndexChanged, this, &PeriodChooser::choose);
}

void PeriodChooser::showDates() {
    fromAction_->setVisible(box_->currentIndex() == kDates);
    toAction_->setVisible(box_->currentIndex() == kDates);
}

void PeriodChooser::choose() {
    showDates();
    const std::chrono::sys_days today = dayOf(today_());
    // The cast relies on the box's items being added in the order of Choice.
    switch (static_cast<Choice>(box_->currentIndex())) {
    case kToday:
        emit chosen(figures::SummaryPeriod::day(today));
        break;
    case kWeek:
        emit chosen(figures::SummaryPeriod::week(today));
        break;
    case kDates:
        emit chosen(figures::SummaryPeriod::between(dayOf(from_->date()), dayOf(to_->date())));
        break;
    case kAllDays:
        emit chosen(figures::SummaryPeriod::all());
        break;
    }
}

void PeriodChooser::show(const figures::SummaryPeriod &period) {
    const std::chrono::sys_days today = dayOf(today_());
    // A period that is neither all days, today nor this week is shown as two dates.
    Choice choice = kDates;
    if (period.isAll())
        choice = kAllDays;
    else if (period == figures::SummaryPeriod::day(today))
        choice = kToday;
    else if (period == figures::SummaryPeriod::week(today))
        choice = kWeek;
    const QSignalBlocker blockBox(box_), blockFrom(from_), blockTo(to_);
    if (box_->currentIndex() != kDates || choice != kDates) box_->setCurrentIndex(choice);
    // Dates are copied only when both ends are set; otherwise the edits keep the dates they had.
    if (choice == kDates && period.from && period.to) {
        from_->setDate(qdate(*period.from));
        to_->setDate(qdate(*period.to));
    }
    // With signals blocked, choose does not run, so the date edits are shown or hidden here.
    showDates();
}

} // namespace mirutana::summary
