#pragma once

#include "summary/PupilSetReader.h"
#include "summary/RecordFolderWatcher.h"

#include <QFutureWatcher>

#include <QMainWindow>

class QComboBox;
class QDateEdit;
class QLabel;
class QTextBrowser;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace mirutana::summary {

class FiguresTable;
class LevelBarChart;
class ProgressLineChart;
class StruggleTable;

// The teacher's window: the classes and pupils of a folder on the left; on
// the right their figures, the levels where the class struggles, the charts
// and the lines that could not be read. It follows the folder, so during a
// lesson the class's work shows as it is written.
class SummaryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SummaryWindow(QWidget *parent = nullptr);

    void openFolder(const QString &folder);
    RecordFolderWatcher &watcher() { return watcher_; }

    // The parts, for the tests.
    QTreeWidget *tree() const { return tree_; }
    FiguresTable *figuresTable() const { return figures_; }
    StruggleTable *struggleTable() const { return struggles_; }
    LevelBarChart *levelChart() const { return levelChart_; }
    ProgressLineChart *progressChart() const { return progressChart_; }
    QTabWidget *tabs() const { return tabs_; }
    QLabel *status() const { return status_; }
    QTableWidget *unreadableTable() const { return unreadable_; }
    QComboBox *periodBox() const { return period_; }
    QDateEdit *fromDate() const { return from_; }
    QDateEdit *toDate() const { return to_; }
    // A pupil's sets, newest first, each opening into its problems; filled
    // once their files are read again (see setsShown()).
    QTreeWidget *setsTree() const { return sets_; }
    QTextBrowser *mistakesView() const { return mistakes_; }
    // The chosen pupil's answers as typed are on screen.
    bool setsShown() const { return !setsPending_; }

    // The choices of the period box, in its order.
    enum PeriodChoice { kToday = 0, kWeek = 1, kDates = 2, kAllDays = 3 };

public slots:
    void chooseFolder();
    void exportCsv();
    void exportPdf();
    // The exports to a path chosen already; a failure is shown in a message.
    void saveCsv(const QString &path);
    void savePdf(const QString &path);

private:
    void summaryChanged();
    void showLooking();
    void periodChosen();
    void showPeriod();
    void showPupilSets(const PupilSummary &pupil);
    void pupilSetsRead();
    void showSelection();
    void fillTree();
    void fillUnreadable();
    QString exportPath(const QString &caption, const QString &suffix, const QString &filter);
    void reportExport(const QString &path, const QString &error);

    RecordFolderWatcher watcher_;
    QStackedWidget *pages_ = nullptr;
    QTreeWidget *tree_ = nullptr;
    QLabel *selectionTitle_ = nullptr;
    QLabel *selectionFigures_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    FiguresTable *figures_ = nullptr;
    StruggleTable *struggles_ = nullptr;
    QLabel *struggleNote_ = nullptr;
    LevelBarChart *levelChart_ = nullptr;
    ProgressLineChart *progressChart_ = nullptr;
    QTableWidget *unreadable_ = nullptr;
    QTreeWidget *sets_ = nullptr;
    QFutureWatcher<std::pair<PupilSummary, PupilSetReader::Result>> detailWatcher_;
    std::shared_ptr<const std::vector<SetOverview>> shownSets_; // of the pupil whose sets are shown
    int shownWorking_ = -1;
    QString shownPupil_;
    bool setsPending_ = false;
    QTextBrowser *mistakes_ = nullptr;
    QComboBox *period_ = nullptr;
    QDateEdit *from_ = nullptr;
    QDateEdit *to_ = nullptr;
    QAction *fromAction_ = nullptr;
    QAction *toAction_ = nullptr;
    QLabel *status_ = nullptr;
    QAction *reloadAction_ = nullptr;
    QAction *csvAction_ = nullptr;
    QAction *pdfAction_ = nullptr;
};

} // namespace mirutana::summary
