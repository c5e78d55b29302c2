#include "summary/SummaryWindow.h"

#include "summary/CsvFileWriter.h"
#include "summary/ExportFile.h"
#include "summary/FiguresTable.h"
#include "summary/LevelBarChart.h"
#include "summary/ProgressLineChart.h"
#include "summary/PupilSetReader.h"
#include "summary/QtText.h"
#include "summary/StruggleTable.h"
#include "summary/SummaryPdfWriter.h"
#include "summary/core/FigureText.h"
#include "summary/core/SummaryCalculator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTime>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace mirutana::summary {
namespace {

enum ItemKind { kAll = 0, kClass = 1, kPupil = 2 };
constexpr int kKindRole = Qt::UserRole;
constexpr int kClassRole = Qt::UserRole + 1;
constexpr int kPupilRole = Qt::UserRole + 2;

constexpr int kUnreadableTab = 2; // after the list and the struggles
constexpr int kSetsTab = 3;       // a pupil's only
constexpr int kMistakesTab = 4;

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

QString clockText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 3600 % 24).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString outcomeMark(ProblemOutcome outcome) {
    switch (outcome) {
    case ProblemOutcome::FirstTry:
        return QStringLiteral("○");
    case ProblemOutcome::Later:
        return QStringLiteral("△");
    case ProblemOutcome::WrongThrice:
        return QStringLiteral("×");
    case ProblemOutcome::Unsettled:
        break;
    }
    return QStringLiteral("—");
}

// How a set is going or went: "○3 △1 ×0".
QString marks(const SetOverview &set) {
    return QStringLiteral("○%1△%2×%3").arg(set.firstTry).arg(set.later).arg(set.wrongThrice);
}

QString keyFigures(const LevelFigures &f) {
    if (f.problems == 0) return QStringLiteral("まだ答えた問題がありません");
    QString text =
        QStringLiteral("問題 %1 ・ ○ 1回目で正解 %2% ・ △ 2回目以降 %3% ・ × 3回まちがい %4%")
            .arg(f.problems)
            .arg(qs(FigureText::percent(f.firstTry, f.problems)), qs(FigureText::percent(f.later, f.problems)),
                 qs(FigureText::percent(f.wrongThrice, f.problems)));
    text += QStringLiteral(" ・ 小数点の位置のまちがい %1回").arg(f.decimalPointErrors);
    if (f.lastDate) text += QStringLiteral(" ・ 最後の日 %1").arg(qs(FigureText::date(f.lastDate)));
    return text;
}

} // namespace

SummaryWindow::SummaryWindow(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("ミルタナ 学習記録のまとめ"));
    resize(1200, 780);

    auto *toolbar = addToolBar(QStringLiteral("操作"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar->addAction(QStringLiteral("フォルダを開く…"), this, &SummaryWindow::chooseFolder);
    reloadAction_ = toolbar->addAction(QStringLiteral("読み直す"), &watcher_, &RecordFolderWatcher::rescan);
    toolbar->addSeparator();
    toolbar->addWidget(new QLabel(QStringLiteral(" 期間 ")));
    period_ = new QComboBox;
    period_->addItems(
        {QStringLiteral("今日"), QStringLiteral("この1週間"), QStringLiteral("日付を指定"), QStringLiteral("すべて")});
    period_->setCurrentIndex(kAllDays);
    toolbar->addWidget(period_);
    from_ = new QDateEdit(QDate::currentDate());
    to_ = new QDateEdit(QDate::currentDate());
    for (QDateEdit *edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    }
    fromAction_ = toolbar->addWidget(from_);
    toAction_ = toolbar->addWidget(to_);
    fromAction_->setVisible(false);
    toAction_->setVisible(false);
    connect(period_, &QComboBox::currentIndexChanged, this, &SummaryWindow::periodChosen);
    connect(from_, &QDateEdit::dateChanged, this, &SummaryWindow::periodChosen);
    connect(to_, &QDateEdit::dateChanged, this, &SummaryWindow::periodChosen);
    toolbar->addSeparator();
    csvAction_ = toolbar->addAction(QStringLiteral("CSVに書き出す…"), this, &SummaryWindow::exportCsv);
    pdfAction_ = toolbar->addAction(QStringLiteral("PDFに書き出す…"), this, &SummaryWindow::exportPdf);
    for (QAction *action : {reloadAction_, csvAction_, pdfAction_}) action->setEnabled(false);

    pages_ = new QStackedWidget;
    auto *welcome = new QLabel(QStringLiteral("学習記録（.REC と .dat）の入ったフォルダを\n"
                                              "「フォルダを開く…」で選んでください。\n\n"
                                              "下のフォルダもまとめて読みます。"));
    welcome->setAlignment(Qt::AlignCenter);
    QFont big = welcome->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    welcome->setFont(big);
    pages_->addWidget(welcome);

    auto *splitter = new QSplitter;
    tree_ = new QTreeWidget;
    tree_->setHeaderLabels({QStringLiteral("クラスと児童"), QStringLiteral("○の割合"), QStringLiteral("いま")});
    tree_->headerItem()->setToolTip(2, QStringLiteral("いまセットを解いている児童: レベルと、ここまでの ○△×"));
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tree_->setMinimumWidth(200);
    tree_->setIndentation(12);
    splitter->addWidget(tree_);

    auto *right = new QWidget;
    auto *layout = new QVBoxLayout(right);
    selectionTitle_ = new QLabel;
    QFont titleFont = selectionTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    selectionTitle_->setFont(titleFont);
    selectionFigures_ = new QLabel;
    selectionFigures_->setWordWrap(true);
    layout->addWidget(selectionTitle_);
    layout->addWidget(selectionFigures_);

    tabs_ = new QTabWidget;
    figures_ = new FiguresTable;
    tabs_->addTab(figures_, QStringLiteral("一覧"));

    auto *strugglePage = new QWidget;
    auto *struggleLayout = new QVBoxLayout(strugglePage);
    struggleNote_ = new QLabel(
        QStringLiteral("つまずいている児童: そのレベルで%1問以上解いて、1回目で正解したのが%2割に届かない児童")
            .arg(SummaryCalculator::kStruggleMinProblems)
            .arg(static_cast<int>(SummaryCalculator::kStruggleFirstTryShare * 10)));
    struggleNote_->setWordWrap(true);
    struggles_ = new StruggleTable;
    struggleLayout->addWidget(struggleNote_);
    struggleLayout->addWidget(struggles_);
    tabs_->addTab(strugglePage, QStringLiteral("つまずきの多いレベル"));

    unreadable_ = new QTableWidget;
    unreadable_->setColumnCount(3);
    unreadable_->setHorizontalHeaderLabels({QStringLiteral("ファイル"), QStringLiteral("行"), QStringLiteral("内容")});
    unreadable_->horizontalHeader()->setStretchLastSection(true);
    unreadable_->verticalHeader()->hide();
    unreadable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(unreadable_, QStringLiteral("読めなかった行"));

    sets_ = new QTreeWidget;
    sets_->setHeaderLabels({QStringLiteral("日・時刻／問題"), QStringLiteral("レベル／正答"), QStringLiteral("結果"),
                            QStringLiteral("答えたこと（打った通り）"), QStringLiteral("秒")});
    sets_->setUniformRowHeights(true);
    sets_->header()->setStretchLastSection(false);
    sets_->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    tabs_->addTab(sets_, QStringLiteral("セットと答え"));
    mistakes_ = new QTextBrowser;
    tabs_->addTab(mistakes_, QStringLiteral("まちがいの種類"));
    tabs_->setTabVisible(kSetsTab, false);
    tabs_->setTabVisible(kMistakesTab, false);

    // The charts stay in view under the tables.
    auto *charts = new QSplitter(Qt::Horizontal);
    levelChart_ = new LevelBarChart;
    progressChart_ = new ProgressLineChart;
    charts->addWidget(levelChart_);
    charts->addWidget(progressChart_);
    charts->setSizes({450, 550});
    auto *views = new QSplitter(Qt::Vertical);
    views->addWidget(tabs_);
    views->addWidget(charts);
    views->setStretchFactor(0, 1);
    views->setStretchFactor(1, 1);
    layout->addWidget(views, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});
    pages_->addWidget(splitter);
    setCentralWidget(pages_);

    status_ = new QLabel;
    statusBar()->addWidget(status_, 1);

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { showSelection(); });
    connect(&watcher_, &RecordFolderWatcher::summaryChanged, this, &SummaryWindow::summaryChanged);
    connect(&watcher_, &RecordFolderWatcher::lookingChanged, this, &SummaryWindow::showLooking);
    connect(&detailWatcher_, &QFutureWatcher<std::pair<PupilSummary, PupilSetReader::Result>>::finished, this,
            &SummaryWindow::pupilSetsRead);
}

void SummaryWindow::periodChosen() {
    const auto choice = static_cast<PeriodChoice>(period_->currentIndex());
    fromAction_->setVisible(choice == kDates);
    toAction_->setVisible(choice == kDates);
    const std::chrono::sys_days today = dayOf(watcher_.now().date());
    switch (choice) {
    case kToday:
        watcher_.setPeriod(SummaryPeriod::day(today));
        break;
    case kWeek:
        watcher_.setPeriod(SummaryPeriod::week(today));
        break;
    case kDates:
        watcher_.setPeriod(SummaryPeriod::between(dayOf(from_->date()), dayOf(to_->date())));
        break;
    case kAllDays:
        watcher_.setPeriod(SummaryPeriod::all());
        break;
    }
}

void SummaryWindow::showPeriod() {
    // The box follows the period the figures are of (chosen at the first reading).
    const SummaryPeriod period = watcher_.summary().period;
    const std::chrono::sys_days today = dayOf(watcher_.now().date());
    PeriodChoice choice = kDates;
    if (period.isAll())
        choice = kAllDays;
    else if (period == SummaryPeriod::day(today))
        choice = kToday;
    else if (period == SummaryPeriod::week(today))
        choice = kWeek;
    const QSignalBlocker blockBox(period_), blockFrom(from_), blockTo(to_);
    if (period_->currentIndex() != kDates || choice != kDates) period_->setCurrentIndex(choice);
    if (choice == kDates && period.from && period.to) {
        from_->setDate(qdate(*period.from));
        to_->setDate(qdate(*period.to));
    }
    fromAction_->setVisible(period_->currentIndex() == kDates);
    toAction_->setVisible(period_->currentIndex() == kDates);
}

void SummaryWindow::openFolder(const QString &folder) {
    const QString path = QDir(folder).absolutePath();
    setWindowTitle(QStringLiteral("ミルタナ 学習記録のまとめ ― %1").arg(QDir(path).dirName()));
    watcher_.setFolder(path);
}

void SummaryWindow::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("学習記録のフォルダを選ぶ"),
                                          watcher_.folder().isEmpty() ? QDir::homePath() : watcher_.folder());
    if (!folder.isEmpty()) openFolder(folder);
}

void SummaryWindow::summaryChanged() {
    const bool open = !watcher_.folder().isEmpty();
    pages_->setCurrentIndex(open ? 1 : 0);
    for (QAction *action : {reloadAction_, csvAction_, pdfAction_}) action->setEnabled(open);
    fillTree();
    fillUnreadable();
    showPeriod();
    showLooking();
}

void SummaryWindow::showLooking() {
    const Summary &summary = watcher_.summary();
    const QString read = watcher_.readAt().time().toString(QStringLiteral("H:mm:ss"));
    const QString looked = watcher_.lookedAt().time().toString(QStringLiteral("H:mm:ss"));
    QString text = QStringLiteral("%1 ・ %2 ・ 記録ファイル %3 ・ 写しファイル %4 ・ セット %5 ・ 読めなかった行 %6")
                       .arg(QDir::toNativeSeparators(watcher_.folder()), qs(FigureText::period(summary.period)))
                       .arg(summary.recordFiles)
                       .arg(summary.copyFiles)
                       .arg(summary.sets)
                       .arg(summary.unreadableLines);
    bool warn = true;
    if (watcher_.folderMissing()) {
        text = QStringLiteral("フォルダが見つかりません: %1 ・ 下は %2 に読んだときのまとめです。フォルダがもどると"
                              "読み直します（最後に見たのは %3）")
                   .arg(QDir::toNativeSeparators(watcher_.folder()), read.isEmpty() ? QStringLiteral("—") : read,
                        looked.isEmpty() ? QStringLiteral("—") : looked);
    } else if (!summary.unreadFiles.empty()) {
        text += QStringLiteral(
                    " ・ 読めなかったファイル・フォルダ %1（その分が欠けた、一部のまとめです）・ %2 に読みました")
                    .arg(summary.unreadFiles.size())
                    .arg(read);
    } else if (!looked.isEmpty()) {
        text += QStringLiteral(" ・ フォルダの変化を見ています（最後に見たのは %1）").arg(looked);
        warn = false;
    } else {
        warn = false;
    }
    if (watcher_.slow())
        text = QStringLiteral("フォルダの応答が遅くなっています（%1 秒たっても読み終わりません）・ ")
                   .arg(watcher_.readingFor() / 1000) +
               text;
    else if (watcher_.reading() && looked.isEmpty())
        text = QStringLiteral("読んでいます… ・ ") + text;
    status_->setText(text);
    status_->setStyleSheet(warn || watcher_.slow() ? QStringLiteral("color: #c0392b; font-weight: bold;") : QString());
}

void SummaryWindow::fillTree() {
    // Keep the selection across a new reading of the folder.
    int kind = kAll;
    QString className, pupilName;
    if (const QTreeWidgetItem *current = tree_->currentItem()) {
        kind = current->data(0, kKindRole).toInt();
        className = current->data(0, kClassRole).toString();
        pupilName = current->data(0, kPupilRole).toString();
    }
    const Summary &summary = watcher_.summary();
    const QSignalBlocker block(tree_);
    tree_->clear();
    auto *all = new QTreeWidgetItem(tree_, {QStringLiteral("すべてのクラス（%1人）").arg(summary.pupils.size())});
    all->setData(0, kKindRole, kAll);
    QTreeWidgetItem *select = all;
    for (const ClassSummary &group : summary.classes) {
        const LevelFigures &cf = group.levels[0].figures;
        auto *classItem = new QTreeWidgetItem(
            all, {QStringLiteral("%1（%2人）").arg(qs(group.name)).arg(group.pupils.size()),
                  cf.problems ? qs(FigureText::percent(cf.firstTry, cf.problems)) + QLatin1Char('%') : QString()});
        classItem->setData(0, kKindRole, kClass);
        classItem->setData(0, kClassRole, qs(group.name));
        classItem->setTextAlignment(1, Qt::AlignRight);
        if (kind == kClass && className == qs(group.name)) select = classItem;
        int working = 0;
        for (std::size_t index : group.pupils) {
            const PupilSummary &pupil = summary.pupils[index];
            const LevelFigures &f = pupil.levels[0];
            auto *pupilItem = new QTreeWidgetItem(
                classItem,
                {qs(pupil.name),
                 f.problems ? qs(FigureText::percent(f.firstTry, f.problems)) + QLatin1Char('%') : QString()});
            pupilItem->setData(0, kKindRole, kPupil);
            pupilItem->setData(0, kClassRole, qs(group.name));
            pupilItem->setData(0, kPupilRole, qs(pupil.name));
            pupilItem->setTextAlignment(1, Qt::AlignRight);
            if (SummaryCalculator::struggles(f)) pupilItem->setForeground(1, QColor(0xc0, 0x39, 0x2b));
            if (pupil.workingNow()) {
                const SetOverview &set = pupil.sets()[static_cast<std::size_t>(pupil.workingSet)];
                pupilItem->setText(2, QStringLiteral("▶%1 %2").arg(qs(FigureText::level(set.level)), marks(set)));
                pupilItem->setToolTip(2, QStringLiteral("%1 から解いています").arg(clockText(set.startSeconds)));
                pupilItem->setForeground(2, QColor(0x1e, 0x7b, 0x34));
                QFont bold = pupilItem->font(0);
                bold.setBold(true);
                pupilItem->setFont(0, bold);
                ++working;
            }
            if (kind == kPupil && className == qs(group.name) && pupilName == qs(pupil.name)) select = pupilItem;
        }
        if (working > 0) classItem->setText(2, QStringLiteral("%1人").arg(working));
    }
    tree_->expandAll();
    tree_->setCurrentItem(select);
    showSelection();
}

void SummaryWindow::showSelection() {
    const Summary &summary = watcher_.summary();
    const QTreeWidgetItem *current = tree_->currentItem();
    const int kind = current ? current->data(0, kKindRole).toInt() : kAll;
    const std::string className = current ? current->data(0, kClassRole).toString().toStdString() : std::string();
    const std::string pupilName = current ? current->data(0, kPupilRole).toString().toStdString() : std::string();

    std::vector<std::size_t> pupils;
    std::vector<std::size_t> classes;
    std::array<LevelFigures, PupilSummary::kLevels + 1> levels{};
    for (std::size_t c = 0; c < summary.classes.size(); ++c) {
        const ClassSummary &group = summary.classes[c];
        if (kind != kAll && group.name != className) continue;
        classes.push_back(c);
        for (std::size_t index : group.pupils)
            if (kind != kPupil || summary.pupils[index].name == pupilName) pupils.push_back(index);
        if (kind != kPupil)
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l].addCounts(group.levels[l].figures);
    }

    if (kind == kPupil && pupils.size() == 1) {
        const PupilSummary &pupil = summary.pupils[pupils.front()];
        levels = pupil.levels;
        selectionTitle_->setText(QStringLiteral("%1　<small>%2</small>").arg(qs(pupil.name), qs(pupil.className)));
        figures_->showLevels(pupil);
        showPupilSets(pupil);
    } else {
        tabs_->setTabVisible(kSetsTab, false);
        tabs_->setTabVisible(kMistakesTab, false);
        shownSets_.reset();
        shownPupil_.clear();
        setsPending_ = false;
        selectionTitle_->setText(kind == kClass
                                     ? QStringLiteral("%1　<small>%2人</small>").arg(qs(className)).arg(pupils.size())
                                     : QStringLiteral("すべてのクラス　<small>%1クラス・%2人</small>")
                                           .arg(classes.size())
                                           .arg(pupils.size()));
        figures_->showPupils(summary, pupils);
    }
    selectionFigures_->setText(keyFigures(levels[0]));
    struggles_->showClasses(summary, classes);
    levelChart_->showLevels(levels);
    // A pupil over the band of their class; a class or all, the band alone.
    if (kind == kPupil && pupils.size() == 1) {
        std::vector<std::size_t> classmates;
        for (std::size_t c : classes)
            classmates.insert(classmates.end(), summary.classes[c].pupils.begin(), summary.classes[c].pupils.end());
        progressChart_->showPupils(summary, classmates, pupils.front());
    } else {
        progressChart_->showPupils(summary, pupils);
    }
}

void SummaryWindow::showPupilSets(const PupilSummary &pupil) {
    tabs_->setTabVisible(kSetsTab, true);
    tabs_->setTabVisible(kMistakesTab, true);
    // A pupil whose sets did not change keeps what is shown (their list is
    // the same one while their files are unchanged).
    if (pupil.setList == shownSets_ && pupil.workingSet == shownWorking_) return;
    const bool samePupil = shownPupil_ == qs(pupil.className + "/" + pupil.name);
    shownSets_ = pupil.setList;
    shownWorking_ = pupil.workingSet;
    shownPupil_ = qs(pupil.className + "/" + pupil.name);
    if (!samePupil) {
        sets_->clear();
        mistakes_->setHtml(QStringLiteral("<p>読んでいます…</p>"));
    }
    // Their answers as typed are read off the window's thread: a slow
    // share must not hold the window.
    const QString folder = watcher_.folder();
    setsPending_ = true;
    detailWatcher_.setFuture(
        QtConcurrent::run([folder, pupil] { return std::make_pair(pupil, PupilSetReader::read(folder, pupil)); }));
}

void SummaryWindow::pupilSetsRead() {
    const auto &[pupil, read] = detailWatcher_.result();
    // Another pupil chosen, or the folder read again, meanwhile.
    if (pupil.setList != shownSets_ || pupil.workingSet != shownWorking_) return;
    setsPending_ = false;
    // Keep the sets the teacher opened across a new reading.
    QSet<QString> opened;
    for (int i = 0; i < sets_->topLevelItemCount(); ++i)
        if (sets_->topLevelItem(i)->isExpanded()) opened << sets_->topLevelItem(i)->data(0, Qt::UserRole).toString();
    sets_->clear();
    for (std::size_t i = 0; i < pupil.sets().size(); ++i) {
        const SetOverview &set = pupil.sets()[i];
        const QString key = QStringLiteral("%1:%2").arg(qs(set.sourcePath())).arg(set.lineNumber);
        const bool working = static_cast<int>(i) == pupil.workingSet;
        auto *item = new QTreeWidgetItem(
            sets_, {QStringLiteral("%1 %2").arg(qs(FigureText::shortDate(set.date)), clockText(set.startSeconds)),
                    qs(FigureText::level(set.level)),
                    working        ? QStringLiteral("いま解いています")
                    : set.finished ? QStringLiteral("終えた")
                                   : QStringLiteral("途中で終わった"),
                    marks(set), QString()});
        item->setData(0, Qt::UserRole, key);
        if (working) item->setForeground(2, QColor(0x1e, 0x7b, 0x34));
        for (const ProblemDetail &problem : read.sets[i].problems) {
            QStringList typed;
            for (const AttemptDetail &attempt : problem.attempts)
                typed << QStringLiteral("%1 %2").arg(qs(attempt.typed),
                                                     attempt.right ? QStringLiteral("○") : QStringLiteral("×"));
            auto *row = new QTreeWidgetItem(item, {qs(problem.problem) + QStringLiteral(" ="), qs(problem.rightAnswer),
                                                   outcomeMark(problem.outcome), typed.join(QStringLiteral(" → ")),
                                                   QString::number(problem.seconds)});
            row->setTextAlignment(4, Qt::AlignRight);
            if (problem.outcome != ProblemOutcome::FirstTry) row->setForeground(3, QColor(0xc0, 0x39, 0x2b));
        }
        if (opened.contains(key)) item->setExpanded(true);
    }
    // Room for a problem and its answers at any depth; what was typed takes the rest.
    const QFontMetrics metrics(sets_->font());
    sets_->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("000.00 X 00 =")) + 2 * sets_->indentation());
    sets_->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("レベル10 ／ 0.000")));
    sets_->setColumnWidth(2, metrics.horizontalAdvance(QStringLiteral("いま解いています")) + 16);
    sets_->setColumnWidth(4, metrics.horizontalAdvance(QStringLiteral("0000")) + 8);

    QString html = QStringLiteral("<h3>%1 のまちがいの種類（%2）</h3>")
                       .arg(qs(pupil.name).toHtmlEscaped(), qs(FigureText::period(watcher_.summary().period)));
    if (read.mistakes.total() == 0) html += QStringLiteral("<p>まちがえた答えはありません。</p>");
    for (const MistakeDigest::Group &group : read.mistakes.groups()) {
        html += QStringLiteral("<p><b>%1</b>　%2回</p>").arg(qs(MistakeDigest::caption(group.kind))).arg(group.count);
        if (group.examples.empty()) continue;
        html += QStringLiteral("<ul>");
        for (const MistakeDigest::Example &e : group.examples)
            html += QStringLiteral("<li>%1　%2 = <b>%3</b> のところ <b style='color:#c0392b'>%4</b></li>")
                        .arg(qs(FigureText::shortDate(e.date)), qs(e.problem).toHtmlEscaped(),
                             qs(e.rightAnswer).toHtmlEscaped(), qs(e.typed).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    if (!read.unread.isEmpty())
        html += QStringLiteral("<p style='color:#c0392b'>読み直せなかったファイル: %1</p>")
                    .arg(read.unread.join(QStringLiteral("、")).toHtmlEscaped());
    mistakes_->setHtml(html);
    tabs_->setTabText(kSetsTab, QStringLiteral("セットと答え（%1）").arg(pupil.sets().size()));
    tabs_->setTabText(kMistakesTab, QStringLiteral("まちがいの種類（%1）").arg(read.mistakes.total()));
}

void SummaryWindow::fillUnreadable() {
    const Summary &summary = watcher_.summary();
    // Files and folders not read at all first, then the lines that fit no kind.
    const auto files = static_cast<int>(summary.unreadFiles.size());
    unreadable_->setRowCount(files + static_cast<int>(summary.unreadable.size()));
    for (int row = 0; row < files; ++row) {
        const UnreadFile &file = summary.unreadFiles[static_cast<std::size_t>(row)];
        unreadable_->setItem(row, 0, new QTableWidgetItem(QDir::toNativeSeparators(qs(file.path))));
        unreadable_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("全部")));
        unreadable_->setItem(row, 2, new QTableWidgetItem(qs(file.reason)));
        for (int c = 0; c < 3; ++c) unreadable_->item(row, c)->setForeground(QColor(0xc0, 0x39, 0x2b));
    }
    for (int i = 0; i < static_cast<int>(summary.unreadable.size()); ++i) {
        const UnreadableLine &line = summary.unreadable[static_cast<std::size_t>(i)];
        unreadable_->setItem(files + i, 0, new QTableWidgetItem(QDir::toNativeSeparators(qs(line.path))));
        unreadable_->setItem(files + i, 1, new QTableWidgetItem(QString::number(line.lineNumber)));
        unreadable_->setItem(files + i, 2, new QTableWidgetItem(qs(line.text)));
    }
    unreadable_->resizeColumnToContents(0);
    unreadable_->resizeColumnToContents(1);
    tabs_->setTabText(
        kUnreadableTab,
        files > 0
            ? QStringLiteral("読めなかったもの（ファイル・フォルダ %1、行 %2）").arg(files).arg(summary.unreadableLines)
            : QStringLiteral("読めなかった行（%1）").arg(summary.unreadableLines));
    tabs_->setTabVisible(kUnreadableTab, summary.unreadableLines > 0 || files > 0);
}

QString SummaryWindow::exportPath(const QString &caption, const QString &suffix, const QString &filter) {
    const QFileInfo folder(watcher_.folder());
    const QString suggestion =
        folder.absoluteDir().filePath(QStringLiteral("%1_まとめ.%2").arg(folder.fileName(), suffix));
    return QFileDialog::getSaveFileName(this, caption, suggestion, filter);
}

void SummaryWindow::reportExport(const QString &path, const QString &error) {
    if (error.isEmpty()) {
        const bool partly = !watcher_.summary().complete();
        statusBar()->showMessage(
            QStringLiteral("%1 に書き出しました%2")
                .arg(QDir::toNativeSeparators(path),
                     partly ? QStringLiteral("（読めなかったものを除いた、一部のまとめです）") : QString()),
            10000);
        return;
    }
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("%1 に書き出せませんでした。\n%2\n\n前からあったファイルはそのままです。")
                             .arg(QDir::toNativeSeparators(path), error));
}

void SummaryWindow::exportCsv() {
    const QString path =
        exportPath(QStringLiteral("CSVに書き出す"), QStringLiteral("csv"), QStringLiteral("CSV ファイル (*.csv)"));
    if (!path.isEmpty()) saveCsv(path);
}

void SummaryWindow::saveCsv(const QString &path) { reportExport(path, CsvFileWriter::write(watcher_.summary(), path)); }

void SummaryWindow::exportPdf() {
    const QString path =
        exportPath(QStringLiteral("PDFに書き出す"), QStringLiteral("pdf"), QStringLiteral("PDF ファイル (*.pdf)"));
    if (!path.isEmpty()) savePdf(path);
}

void SummaryWindow::savePdf(const QString &path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = SummaryPdfWriter::render(watcher_.summary(), watcher_.folder());
    const QString error = pdf.isEmpty() ? QStringLiteral("PDF を作れませんでした") : ExportFile::save(path, pdf);
    QApplication::restoreOverrideCursor();
    reportExport(path, error);
}

} // namespace mirutana::summary
