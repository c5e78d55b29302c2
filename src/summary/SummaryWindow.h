#pragma once

#include "summary/PupilSetReader.h"
#include "summary/RecordFolderWatcher.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QSet>

class QLabel;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QTreeView;

namespace mirutana::summary {

class ClassTreeModel;
class FiguresTable;
class LevelBarChart;
class PeriodChooser;
class ProgressLineChart;
class PupilSetsModel;
class ReadOnlyTable;
class StruggleTable;
class SummaryExporter;

// The teacher's window: the classes and pupils of a folder on the left; on
// the right their figures, the levels where the class struggles, the charts
// and the lines that could not be read. It follows the folder, so during a
// lesson the class's work shows as it is written. Its parts carry object
// names ("classes", "figures", "sets", …) by which they are found.
class SummaryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SummaryWindow(QWidget *parent = nullptr);
    ~SummaryWindow() override;

    void openFolder(const QString &folder);
    RecordFolderWatcher &watcher() { return watcher_; }

public slots:
    void chooseFolder();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void makeToolbar();
    QWidget *makeTabs();
    void summaryChanged();
    void showLooking();
    void showSelection();
    void showPupilSets(const figures::PupilSummary &pupil);
    void setsPageRead();
    void readSetsAtFoot();
    void mistakesRead();
    void hidePupilSets();
    void fillUnreadable();

    RecordFolderWatcher watcher_;
    QStackedWidget *pages_ = nullptr;
    ClassTreeModel *classes_ = nullptr;
    QTreeView *classTree_ = nullptr;
    QLabel *selectionTitle_ = nullptr;
    QLabel *selectionFigures_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    FiguresTable *figures_ = nullptr;
    StruggleTable *struggles_ = nullptr;
    LevelBarChart *levelChart_ = nullptr;
    ProgressLineChart *progressChart_ = nullptr;
    ReadOnlyTable *unreadable_ = nullptr;
    PupilSetsModel *setsModel_ = nullptr;
    QTreeView *sets_ = nullptr;
    QSet<QString> openedSets_; // kept open across a new reading of the pupil's files
    QTextBrowser *mistakes_ = nullptr;
    QFutureWatcher<PupilSetReader::Mistakes> mistakesReading_;
    QString shownPupil_; // whose sets are shown: class/name
    PeriodChooser *period_ = nullptr;
    SummaryExporter *exporter_ = nullptr;
    QLabel *status_ = nullptr;
    QList<QAction *> folderActions_; // of an open folder only
};

} // namespace mirutana::summary
