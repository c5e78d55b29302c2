/*
 * Builds the teacher's window and keeps it in step with a RecordFolderWatcher. A stacked widget
 * shows a welcome label until a folder is open. After that it shows a splitter with the class tree
 * on the left and, on the right, a title, the key figures, five tabs and two charts. Each
 * summaryChanged from the watcher refills the tree while keeping the choice, then refreshes the
 * selection, the unreadable tab, the period and the status line. Choosing a row calls
 * showSelection. For one pupil, the sets list is read page by page as it scrolls, and the mistakes
 * are read on a worker thread and shown when that future finishes.
 */
#include "summary/SummaryWindow.h"

#include "figures/SummaryCaptions.h"
#include "figures/SummaryTexts.h"
#include "summary/ClassTreeModel.h"
#include "summary/FiguresTable.h"
#include "summary/LevelBarChart.h"
#include "summary/PeriodChooser.h"
#include "summary/ProgressLineChart.h"
#include "summary/PupilSetsModel.h"
#include "summary/QtText.h"
#include "summary/StruggleTable.h"
#include "summary/SummaryExporter.h"
#include "summary/WindowPlacement.h"
#include "summary/WindowTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace mirutana::summary {
namespace {

// Indices follow the order of addTab in makeTabs (figures 0, struggles 1, then these three);
// reordering the tabs there means changing these constants too.
constexpr int kUnreadableTab = 2; // after the list and the struggles
constexpr int kSetsTab = 3;       // a pupil's only
constexpr int kMistakesTab = 4;

// Sets the object name and hands back the same pointer, so a widget can be named in the same
// expression that creates and assigns it.
template <typename Widget> Widget *named(Widget *widget, const char *name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Order matters: makeToolbar creates folderActions_ and period_, and makeTabs creates sets_ and
// setsModel_, which the connections below all use. Page 0 of pages_ is the welcome label and page
// 1 the splitter; summaryChanged switches between them.
SummaryWindow::SummaryWindow(QWidget *parent) : QMainWindow(parent) {
    makeToolbar();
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
    classes_ = new ClassTreeModel(this);
    classTree_ = named(new QTreeView, "classes");
    classTree_->setModel(classes_);
    // Column 0 takes the spare width while columns 1 and 2 fit their contents.
    classTree_->header()->setStretchLastSection(false);
    classTree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    classTree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    classTree_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    classTree_->setMinimumWidth(200);
    classTree_->setIndentation(12);
    // The tree is only for choosing; its rows cannot be edited.
    classTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitter->addWidget(classTree_);

    auto *right = new QWidget;
    auto *layout = new QVBoxLayout(right);
    selectionTitle_ = named(new QLabel, "selectionTitle");
    QFont titleFont = selectionTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    selectionTitle_->setFont(titleFont);
    selectionFigures_ = named(new QLabel, "selectionFigures");
    selectionFigures_->setWordWrap(true);
    layout->addWidget(selectionTitle_);
    layout->addWidget(selectionFigures_);

    // The charts stay in view under the tables.
    auto *charts = new QSplitter(Qt::Horizontal);
    levelChart_ = named(new LevelBarChart, "levelChart");
    progressChart_ = named(new ProgressLineChart, "progressChart");
    charts->addWidget(levelChart_);
    charts->addWidget(progressChart_);
    // Starting sizes only; the splitter keeps this 450:550 ratio as the window is resized.
    charts->setSizes({450, 550});
    auto *views = new QSplitter(Qt::Vertical);
    views->addWidget(makeTabs());
    views->addWidget(charts);
    // Equal stretch factors give the tabs and the charts equal shares of extra height.
    views->setStretchFactor(0, 1);
    views->setStretchFactor(1, 1);
    layout->addWidget(views, 1);
    splitter->addWidget(right);
    // The right side takes the extra width when the window grows; the tree starts at 300 of 1200.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});
    pages_->addWidget(splitter);
    setCentralWidget(pages_);

    status_ = named(new QLabel, "status");
    statusBar()->addWidget(status_, 1);
    // folderActions_ holds rescan, CSV and PDF in that order (see makeToolbar), so indices 1 and 2
    // are the two exports, which have no receiver until the exporter exists.
    exporter_ = new SummaryExporter(watcher_, *this, *statusBar());
    connect(folderActions_[1], &QAction::triggered, exporter_, &SummaryExporter::exportCsv);
    connect(folderActions_[2], &QAction::triggered, exporter_, &SummaryExporter::exportPdf);

    // The lambda drops the indices the signal passes; showSelection reads the tree's current index
    // itself.
    connect(classTree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showSelection(); });
    connect(&watcher_, &RecordFolderWatcher::summaryChanged, this, &SummaryWindow::summaryChanged);
    connect(&watcher_, &RecordFolderWatcher::lookingChanged, this, &SummaryWindow::showLooking);
    connect(period_, &PeriodChooser::chosen, &watcher_, &RecordFolderWatcher::setPeriod);
    // After each page of sets arrives, setsPageRead opens again the sets that were open before.
    connect(setsModel_, &PupilSetsModel::pageRead, this, &SummaryWindow::setsPageRead);
    // The next page of sets when the list is scrolled to its foot, or does not fill the view.
    connect(sets_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SummaryWindow::readSetsAtFoot);
    // On a range change the foot test also holds when the list is shorter than the view: maximum
    // 0, value 0.
    connect(sets_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &SummaryWindow::readSetsAtFoot);
    connect(&mistakesReading_, &QFutureWatcher<PupilSetReader::Mistakes>::finished, this, &SummaryWindow::mistakesRead);
    // Saved geometry if there is any, else 1200 by 780, fitted to the screen.
    WindowPlacement::restore(*this, QSize(1200, 780));
}

// The list's scroll bar still moves as the window's widgets close, after
// this window's own part is gone: it must call nothing here by then.
SummaryWindow::~SummaryWindow() { sets_->verticalScrollBar()->disconnect(this); }

// Only the open-folder action is enabled from the start; rescan and the two exports stay disabled
// until summaryChanged finds an open folder.
void SummaryWindow::makeToolbar() {
    auto *toolbar = addToolBar(QStringLiteral("操作"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar->addAction(QStringLiteral("フォルダを開く…"), this, &SummaryWindow::chooseFolder);
    folderActions_ << toolbar->addAction(figures::SummaryCaptions::rescan, &watcher_, &RecordFolderWatcher::rescan);
    toolbar->addSeparator();
    // The period chooser takes today's date from watcher_.now() through this function.
    period_ = new PeriodChooser(*toolbar, [this] { return watcher_.now().date(); });
    toolbar->addSeparator();
    folderActions_ << toolbar->addAction(QStringLiteral("%1…").arg(figures::SummaryCaptions::exportCsv));
    folderActions_ << toolbar->addAction(QStringLiteral("PDFに書き出す…"));
    for (QAction *action : folderActions_) action->setEnabled(false);
}

// Adds five tabs whose positions match kUnreadableTab, kSetsTab and kMistakesTab; the sets and
// mistakes tabs start hidden and only showPupilSets shows them.
QWidget *SummaryWindow::makeTabs() {
    tabs_ = named(new QTabWidget, "tabs");
    auto *figuresPage = new QWidget;
    auto *figuresLayout = new QVBoxLayout(figuresPage);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figures_ = named(new FiguresTable, "figures");
    auto *note = named(new QLabel(qs(figures::SummaryTexts::formNote())), "figuresNote");
    note->setWordWrap(true);
    figuresLayout->addWidget(figures_);
    figuresLayout->addWidget(note);
    tabs_->addTab(figuresPage, figures::SummaryCaptions::Tabs::figures);

    auto *strugglePage = new QWidget;
    auto *struggleLayout = new QVBoxLayout(strugglePage);
    auto *struggleNote = new QLabel(qs(figures::SummaryTexts::struggleNote()));
    struggleNote->setWordWrap(true);
    struggles_ = named(new StruggleTable, "struggles");
    struggleLayout->addWidget(struggleNote);
    struggleLayout->addWidget(struggles_);
    tabs_->addTab(strugglePage, figures::SummaryCaptions::Tabs::struggles);

    unreadable_ = named(new ReadOnlyTable, "unreadable");
    unreadable_->setAlternatingRowColors(false);
    unreadable_->horizontalHeader()->setStretchLastSection(true);
    tabs_->addTab(unreadable_, figures::SummaryCaptions::Tabs::unread);

    setsModel_ = new PupilSetsModel(this);
    sets_ = named(new QTreeView, "sets");
    sets_->setModel(setsModel_);
    sets_->setUniformRowHeights(true);
    sets_->header()->setStretchLastSection(false);
    // Column 3 absorbs the spare width; the other columns get fixed widths measured from sample
    // texts in the view's font.
    sets_->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Room for a problem and its answers at any depth; what was typed takes the rest.
    const QFontMetrics metrics(sets_->font());
    // The sample problem text plus two indentation steps, for rows nested two levels below the
    // top.
    sets_->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("000.00 X 00 =")) + 2 * sets_->indentation());
    sets_->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("レベル10 ／ 0.000")));
    sets_->setColumnWidth(2, metrics.horizontalAdvance(QStringLiteral("いま解いています")) + 16);
    // Room for four digits plus a margin.
    sets_->setColumnWidth(4, metrics.horizontalAdvance(QStringLiteral("0000")) + 8);
    tabs_->addTab(sets_, figures::SummaryCaptions::Tabs::sets);
    mistakes_ = named(new QTextBrowser, "mistakes");
    tabs_->addTab(mistakes_, figures::SummaryCaptions::Tabs::mistakes);
    tabs_->setTabVisible(kSetsTab, false);
    tabs_->setTabVisible(kMistakesTab, false);
    return tabs_;
}

// Saves the geometry on each close so WindowPlacement::restore can put the window back on the next
// start.
void SummaryWindow::closeEvent(QCloseEvent *event) {
    WindowPlacement::save(*this);
    QMainWindow::closeEvent(event);
}

void SummaryWindow::openFolder(const QString &folder) {
    // An absolute path gives the watcher and the title the same folder even for a relative
    // argument; the title is the last name, e.g. "a/b/c" gives "c".
    const QString path = QDir(folder).absolutePath();
    // The program's name comes after it, from the application.
    setWindowTitle(QDir(path).dirName());
    watcher_.setFolder(path);
}

void SummaryWindow::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("学習記録のフォルダを選ぶ"),
                                          watcher_.folder().isEmpty() ? QDir::homePath() : watcher_.folder());
    // A cancelled dialog returns an empty string and leaves everything as it was.
    if (!folder.isEmpty()) openFolder(folder);
}

void SummaryWindow::summaryChanged() {
    // Page 1 and the folder actions only while the watcher has a folder; an empty folder goes back
    // to the welcome page.
    const bool open = !watcher_.folder().isEmpty();
    pages_->setCurrentIndex(open ? 1 : 0);
    for (QAction *action : folderActions_) action->setEnabled(open);
    {
        // Keep the choice across a new reading of the folder.
        const QSignalBlocker block(classTree_->selectionModel());
        // fill gets the previous current index and returns the row to make current in the new
        // contents.
        const QModelIndex chosen = classes_->fill(watcher_.summary(), classTree_->currentIndex());
        classTree_->expandAll();
        classTree_->setCurrentIndex(chosen);
    }
    showSelection();
    fillUnreadable();
    period_->show(watcher_.summary().period);
    showLooking();
}

void SummaryWindow::showLooking() {
    bool warn = false;
    status_->setText(WindowTexts::folderStatus(watcher_, warn));
    status_->setStyleSheet(warn ? QStringLiteral("color: #c0392b; font-weight: bold;") : QString());
}

// The chosen row's kind sets the scope, and an invalid index (nothing chosen) means all classes.
// Matching classes are collected along with their pupils, keeping only those with the chosen name
// for a pupil row. Class level figures are summed except for a pupil row. E.g. a class row for a
// class of 3 gives classes {c}, three pupils and that class's levels.
void SummaryWindow::showSelection() {
    const figures::Summary &summary = watcher_.summary();
    const QModelIndex current = classTree_->currentIndex();
    const int kind = current.isValid() ? current.data(ClassTreeModel::kKindRole).toInt() : ClassTreeModel::kAll;
    // On an invalid index these read as empty strings; they are compared only when kind is not
    // kAll.
    const std::string className = current.data(ClassTreeModel::kClassRole).toString().toStdString();
    const std::string pupilName = current.data(ClassTreeModel::kPupilRole).toString().toStdString();

    std::vector<std::size_t> pupils;
    std::vector<std::size_t> classes;
    // One entry per level plus entry 0, which feeds the key-figures line below.
    std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> levels{};
    for (std::size_t c = 0; c < summary.classes.size(); ++c) {
        const figures::ClassSummary &group = summary.classes[c];
        if (kind != ClassTreeModel::kAll && group.name != className) continue;
        classes.push_back(c);
        for (std::size_t index : group.pupils)
            if (kind != ClassTreeModel::kPupil || summary.pupils[index].name == pupilName) pupils.push_back(index);
        if (kind != ClassTreeModel::kPupil)
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l].addCounts(group.levels[l].figures);
    }

    const bool onePupil = kind == ClassTreeModel::kPupil && pupils.size() == 1;
    if (onePupil) {
        const figures::PupilSummary &pupil = summary.pupils[pupils.front()];
        // A pupil row left levels unsummed above; the pupil's own figures replace them.
        levels = pupil.levels;
        selectionTitle_->setText(QStringLiteral("%1　<small>%2</small>").arg(qs(pupil.name), qs(pupil.className)));
        figures_->showLevels(pupil);
        showPupilSets(pupil);
    } else {
        // Leaving a single pupil also clears their sets and hides the two pupil tabs.
        hidePupilSets();
        selectionTitle_->setText(kind == ClassTreeModel::kClass
                                     ? QStringLiteral("%1　<small>%2人</small>").arg(qs(className)).arg(pupils.size())
                                     : QStringLiteral("すべてのクラス　<small>%1クラス・%2人</small>")
                                           .arg(classes.size())
                                           .arg(pupils.size()));
        figures_->showPupils(summary, pupils);
    }
    selectionFigures_->setText(WindowTexts::keyFigures(levels[0]));
    struggles_->showClasses(summary, classes);
    levelChart_->showLevels(levels);
    // A pupil over the band of their class; a class or all, the band alone.
    if (onePupil) {
        // Everyone in the pupil's class (classes holds just the one matched by name), so the chart
        // can draw the class band and the pupil, found by index, over it.
        std::vector<std::size_t> classmates;
        for (std::size_t c : classes)
            classmates.insert(classmates.end(), summary.classes[c].pupils.begin(), summary.classes[c].pupils.end());
        progressChart_->showPupils(summary, classmates, pupils.front());
    } else {
        progressChart_->showPupils(summary, pupils);
    }
}

// Clears openedSets_ and shownPupil_ too, so choosing the same pupil again shows the reading
// placeholder and opens no rows.
void SummaryWindow::hidePupilSets() {
    tabs_->setTabVisible(kSetsTab, false);
    tabs_->setTabVisible(kMistakesTab, false);
    setsModel_->clear();
    openedSets_.clear();
    shownPupil_.clear();
}

void SummaryWindow::showPupilSets(const figures::PupilSummary &pupil) {
    tabs_->setTabVisible(kSetsTab, true);
    tabs_->setTabVisible(kMistakesTab, true);
    // A pupil whose sets did not change keeps what is shown (their list is
    // the same one while their files are unchanged).
    const figures::PupilSummary *shown = setsModel_->pupil();
    // Same set list and working set: the shown rows, their open state and the mistakes text stay,
    // and no new reading starts.
    if (shown && shown->setList == pupil.setList && shown->workingSet == pupil.workingSet) return;
    const QString key = qs(pupil.className + "/" + pupil.name);
    openedSets_.clear();
    // For the same pupil with changed sets, the keys of the open top-level rows are saved for
    // setsPageRead before the model is refilled. For another pupil nothing is kept, and the
    // mistakes tab shows a placeholder until mistakesRead.
    if (shownPupil_ == key) {
        for (int row = 0; row < setsModel_->rowCount(); ++row)
            if (sets_->isExpanded(setsModel_->index(row, 0)))
                openedSets_ << setsModel_->index(row, 0).data(PupilSetsModel::kKeyRole).toString();
    } else {
        mistakes_->setHtml(QStringLiteral("<p>読んでいます…</p>"));
    }
    shownPupil_ = key;
    setsModel_->showPupil(watcher_.folder(), pupil);
    // The tab caption carries the number of sets.
    tabs_->setTabText(kSetsTab, qs(figures::SummaryTexts::setsCaption(pupil.sets().size())));
    // The mistakes of every set are counted off the window's thread.
    mistakesReading_.setFuture(
        QtConcurrent::run([folder = watcher_.folder(), pupil] { return PupilSetReader::readMistakes(folder, pupil); }));
}

// Runs for each page; rows of earlier pages that are already open are set open again, which
// changes nothing.
void SummaryWindow::setsPageRead() {
    for (int row = 0; row < setsModel_->rowCount(); ++row) {
        const QModelIndex set = setsModel_->index(row, 0);
        if (openedSets_.contains(set.data(PupilSetsModel::kKeyRole).toString())) sets_->setExpanded(set, true);
    }
}

void SummaryWindow::readSetsAtFoot() {
    const QScrollBar *bar = sets_->verticalScrollBar();
    // Reads the next page when the value is within half a page of the maximum: with maximum 1000
    // and page step 200, from 900 on. isVisible keeps a hidden tab from reading pages.
    if (sets_->isVisible() && bar->value() >= bar->maximum() - bar->pageStep() / 2) setsModel_->readMore();
}

void SummaryWindow::mistakesRead() {
    const figures::PupilSummary *pupil = setsModel_->pupil();
    // Another pupil chosen meanwhile: theirs is on its way.
    if (!pupil || mistakesReading_.isRunning()) return;
    const PupilSetReader::Mistakes read = mistakesReading_.result();
    mistakes_->setHtml(WindowTexts::mistakes(qs(pupil->name), watcher_.summary().period, read));
    // The tab caption carries the total number of mistakes.
    tabs_->setTabText(kMistakesTab, qs(figures::SummaryTexts::mistakesCaption(read.digest.total())));
}

void SummaryWindow::fillUnreadable() {
    const figures::Summary &summary = watcher_.summary();
    QStandardItemModel *items = unreadable_->items();
    // clear drops the header labels too, so they are set again on every fill.
    items->clear();
    using Captions = figures::SummaryCaptions::Unread;
    items->setHorizontalHeaderLabels({Captions::file, Captions::line, Captions::text});
    // Files and folders not read at all first, then the lines that fit no kind.
    for (const figures::UnreadFile &file : summary.unreadFiles) {
        QList<QStandardItem *> row{new QStandardItem(QDir::toNativeSeparators(qs(file.path))),
                                   new QStandardItem(Captions::wholeFile), new QStandardItem(qs(file.reason))};
        // Whole-file rows are drawn in red to set them apart from single lines.
        for (QStandardItem *item : row) item->setForeground(QColor(0xc0, 0x39, 0x2b));
        items->appendRow(row);
    }
    for (const figures::UnreadableLine &line : summary.unreadable)
        items->appendRow({new QStandardItem(QDir::toNativeSeparators(qs(line.path))),
                          new QStandardItem(QString::number(line.lineNumber)), new QStandardItem(qs(line.text))});
    // Only the first two columns fit their contents; the text column stretches to the end.
    unreadable_->resizeColumnToContents(0);
    unreadable_->resizeColumnToContents(1);
    const auto files = summary.unreadFiles.size();
    tabs_->setTabText(kUnreadableTab, qs(figures::SummaryTexts::unreadCaption(files, summary.unreadableLines)));
    // The tab is shown only when there is a file or a line to list.
    tabs_->setTabVisible(kUnreadableTab, summary.unreadableLines > 0 || files > 0);
}

} // namespace mirutana::summary
