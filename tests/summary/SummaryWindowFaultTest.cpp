// What the teacher sees in the window when the folder goes, a file cannot be
// read or an export fails.
#include "summary/BigClass.h"
#include "summary/FiguresTable.h"
#include "summary/FixtureFolder.h"
#include "summary/NearlyFullMedium.h"
#include "summary/ReadingDone.h"
#include "summary/SummaryExporter.h"
#include "summary/SummaryWindow.h"
#include "summary/WindowParts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSemaphore>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/stat.h>
#endif

namespace mirutana::summary {
namespace {

// The folder is renamed away and back to mimic a medium being pulled and put back. Each rename is
// followed by a direct lookForFolder call and a wait on readingDone, so every check sees a
// finished pass.
TEST(SummaryWindowFaults, KeepsTheLastFiguresWhileTheFolderIsGoneAndPicksUpWhenItReturns) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    // Six pupils are read at first; the "すべてのクラス（6人）" row checked below must still show this count
    // while the folder is gone.
    ASSERT_EQ(window.watcher().summary().pupils.size(), 6u);

    // The stick is pulled.
    const QString away = folder.root() + QStringLiteral("-away");
    // Renaming the whole root makes the path vanish without deleting anything, so the same files
    // can come back under the original name.
    ASSERT_TRUE(QDir().rename(folder.root(), away));
    window.watcher().lookForFolder();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    EXPECT_TRUE(window.watcher().folderMissing());
    EXPECT_TRUE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("フォルダが見つかりません")))
        << fixture::part<QLabel>(window, "status")->text().toStdString();
    // Checking that "見ています" is absent, besides the not-found text being present, shows the
    // watching text was replaced and not merely joined.
    EXPECT_FALSE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("見ています")));
    // The figures read before stay on screen.
    EXPECT_EQ(fixture::part<QTreeView>(window, "classes")->model()->index(0, 0).data().toString(),
              QStringLiteral("すべてのクラス（6人）"));

    // It comes back, with a new pupil's file on it.
    fixture::writeFile(
        away + QStringLiteral("/5年2組/ゆうと_0620_0900.REC"),
        fixture::recordBytes({"ミルタナ 'ゆうと'", "レベル01,'スタート','09:00:30'", "'0.2 X 6 = ','1.2',○,4,4'"}),
        fixture::evening(2024, 6, 20));
    // The new file is written under the away name before the rename back, so the folder already
    // holds a seventh pupil, ゆうと, when it is looked for again.
    ASSERT_TRUE(QDir().rename(away, folder.root()));
    window.watcher().lookForFolder();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    EXPECT_FALSE(window.watcher().folderMissing());
    EXPECT_TRUE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("見ています")))
        << fixture::part<QLabel>(window, "status")->text().toStdString();
    // The six pupils from before plus ゆうと make 7, which shows the returning folder was read afresh
    // and not only shown from the figures kept meanwhile.
    EXPECT_EQ(fixture::part<QTreeView>(window, "classes")->model()->index(0, 0).data().toString(),
              QStringLiteral("すべてのクラス（7人）"));
}

// A share that answers slowly: the window says so while it waits, stays
// usable, and goes on when the answer comes.
TEST(SummaryWindowFaults, SaysWhenTheFolderAnswersSlowly) {
    fixture::FixtureFolder folder;
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    // The semaphore starts at zero, so the hook blocks the scanner between listing and reading
    // until the release below, or for at most ten seconds.
    QSemaphore answer;
    window.watcher().scanner().setBetweenListingAndReading([&] { answer.tryAcquire(1, 10000); });
    // A small slow threshold lets the stalled scan cross it quickly, so the slow notice can appear
    // well within the ten-second wait.
    window.watcher().setSlowAfter(100);
    window.watcher().rescan();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fixture::part<QLabel>(window, "status")
                ->text()
                .contains(QStringLiteral("フォルダの応答が遅くなっています"));
        },
        10000))
        << fixture::part<QLabel>(window, "status")->text().toStdString();
    // The figures read before stay, and the list can be used meanwhile.
    ASSERT_TRUE(
        fixture::clickRow(fixture::part<QTreeView>(window, "classes"), QStringLiteral("5年1組"), Qt::MatchStartsWith));
    // Clicking 5年1組 while the scan is stalled still fills the figures table with its two pupils,
    // showing the window answers input during the wait.
    EXPECT_EQ(fixture::part<QTableView>(window, "figures")->model()->rowCount(), 2);
    // Releasing lets the blocked scan go on; the status must then drop the slow notice and show
    // the last-seen text.
    answer.release();
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    EXPECT_FALSE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("遅くなっています")));
    EXPECT_TRUE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("最後に見たのは")));
    // Clearing the hook keeps the lambda, which refers to this test's local semaphore, from
    // running after the test returns.
    window.watcher().scanner().setBetweenListingAndReading({});
}

#ifdef __linux__

TEST(SummaryWindowFaults, NamesWhatCouldNotBeRead) {
    fixture::FixtureFolder folder;
    // A named pipe with a .REC name is made in a class folder; its permissions are ordinary, so
    // only its kind sets it apart from the readable files around it.
    ASSERT_EQ(::mkfifo(folder.path(QStringLiteral("5年2組/pipe_0615_0905.REC")).toLocal8Bit().constData(), 0644), 0);
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    EXPECT_TRUE(
        fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("読めなかったファイル・フォルダ 1")))
        << fixture::part<QLabel>(window, "status")->text().toStdString();
    // The status must give both the count of unreadable entries and the note that the summary is
    // partial.
    EXPECT_TRUE(fixture::part<QLabel>(window, "status")->text().contains(QStringLiteral("一部のまとめ")));
    auto *unread = fixture::part<QTableView>(window, "unreadable");
    ASSERT_GE(unread->model()->rowCount(), 1);
    // The unreadable table lists paths relative to the opened root: the class folder, then the
    // file name.
    EXPECT_EQ(unread->model()->index(0, 0).data().toString(), QStringLiteral("5年2組/pipe_0615_0905.REC"));
    auto *tabs = fixture::part<QTabWidget>(window, "tabs");
    // The unreadable tab must be visible, and its caption must carry the same count of one that
    // the status shows.
    const int tab = tabs->indexOf(unread);
    EXPECT_TRUE(tabs->isTabVisible(tab));
    EXPECT_TRUE(tabs->tabText(tab).contains(QStringLiteral("ファイル・フォルダ 1")));
}

// Runs `act` and returns the text of the message box it opens, closing it.
QString messageOf(const std::function<void()> &act) {
    QString text;
    // Its own timer, gone with this call when no box came up.
    QTimer close;
    // A zero-delay single-shot timer runs on the next pass of an event loop; when act opens a
    // modal box, the box's own loop runs it, so the box is read and accepted and act can return.
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] {
        // When no modal message box is up, text stays empty; callers treat an empty result as "no
        // message shown".
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    close.start(0);
    act();
    return text;
}

// For CSV and then PDF, a nearly full medium holds an older report. A failing export must show an
// error and leave the older file and the file count as they were; after the filler is removed, the
// same export must succeed silently.
TEST(SummaryWindowFaults, SaysWhenAnExportFailsAndKeepsTheOlderFile) {
    fixture::BigClass folder;
    SummaryWindow window;
    window.show();
    window.openFolder(folder.root());
    ASSERT_TRUE(fixture::readingDone(window.watcher()));
    auto *exporter = window.findChild<SummaryExporter *>();
    ASSERT_NE(exporter, nullptr);
    // Each pass, first CSV and then PDF, gets a fresh medium, so the second pass does not see the
    // first pass's files.
    for (const bool csv : {true, false}) {
        fixture::NearlyFullMedium medium;
        // The assertion stops the test when no tmpfs could be mounted, instead of letting the
        // export checks fail for an unrelated reason.
        ASSERT_TRUE(medium.active()) << "no tmpfs could be mounted";
        const QString report = medium.olderReport(QStringLiteral("まとめ"), "last week");
        medium.fill(8192);
        const QString message = messageOf([&] { csv ? exporter->saveCsv(report) : exporter->savePdf(report); });
        EXPECT_TRUE(message.contains(QStringLiteral("書き出せませんでした"))) << message.toStdString();
        EXPECT_EQ(fixture::contents(report), "last week");
        // The two files are the older report and the filler, so the failed export left nothing
        // else on the medium.
        EXPECT_EQ(medium.files().size(), 2);

        // With room, the same export goes through without a message.
        QFile::remove(medium.path(QStringLiteral("filler")));
        EXPECT_TRUE(messageOf([&] { csv ? exporter->saveCsv(report) : exporter->savePdf(report); }).isEmpty());
        // A successful CSV starts with the UTF-8 byte order mark and a PDF with "%PDF", so the
        // "last week" contents have been replaced.
        EXPECT_TRUE(fixture::contents(report).startsWith(csv ? "\xEF\xBB\xBF" : "%PDF"));
    }
}

#endif

} // namespace
} // namespace mirutana::summary
