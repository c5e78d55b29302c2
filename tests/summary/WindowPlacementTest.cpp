// Where the teacher's window opens: within the screen, where it was left.
#include "summary/SummaryWindow.h"
#include "summary/WindowParts.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

QScreen *screenOf(const QString &name) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

TEST(WindowPlacement, OpensWithinTheScreenAndWhereItWasLeft) {
    QSettings().clear();
    QScreen *laptop = screenOf(QStringLiteral("laptop"));
    ASSERT_NE(laptop, nullptr) << "the tests' screens are set by their environment";
    const QRect area = laptop->availableGeometry();
    {
        // First time on a laptop: smaller than it would like, wholly on the
        // screen, the status line above the screen's foot.
        SummaryWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().height();
        const QWidget *status = window.statusBar();
        const QRect statusOnScreen(status->mapToGlobal(QPoint(0, 0)), status->size());
        EXPECT_TRUE(area.contains(statusOnScreen));
        window.resize(900, 600);
        window.move(area.topLeft() + QPoint(50, 40));
        window.close();
    }
    {
        SummaryWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.size(), QSize(900, 600));
        EXPECT_EQ(window.pos(), area.topLeft() + QPoint(50, 40));
        // Left large and partly off the screen (on a larger screen, now gone).
        window.resize(1800, 1000);
        window.move(area.topLeft() + QPoint(600, 300));
        window.close();
    }
    {
        // Back wholly within the laptop's screen.
        SummaryWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
            << "×" << window.frameGeometry().height();
    }
    QSettings().clear();
}

// The title names the folder; the program's name is the application's,
// which the window system adds once (seen under X with xprop).
TEST(WindowPlacement, NamesTheProgramOnceInTheTitle) {
    const QString program = QStringLiteral("ミルタナ 学習記録のまとめ");
    QApplication::setApplicationDisplayName(program);
    SummaryWindow window;
    QTemporaryDir dir;
    window.openFolder(dir.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QDir(dir.path()).dirName());
    QApplication::setApplicationDisplayName(QString());
}

} // namespace
} // namespace mirutana::summary
