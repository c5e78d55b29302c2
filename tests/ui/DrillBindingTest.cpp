/*
 * Drives the real Form1 window, bound to a real Drill, through mouse clicks. The drill uses a fake
 * clock, a scripted random source and a file system rooted in a temporary folder. The fixture
 * binds the drill to the form before Form_Load, so the load's start-up step reaches the drill. It
 * then shows the window so hit tests see real geometry. Tests read back both the drill's state and
 * which widget a click at a control's centre would reach on the canvas.
 */
#include "ui/DrillBinding.h"
#include "app/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/ScriptedRandom.h"
#include "platform/qt/QtFileSystem.h"
#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace mirutana {
namespace {

// The real window driving the real drill, with its record drive in a
// temporary folder.
class BoundWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DrillBinding::bind(form, drill);
        form.Form_Load();
        form.show();
    }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    const QWidget *seenAt(const QWidget *w) {
        // Maps the control's centre into canvas coordinates and asks the canvas for its uppermost
        // child there, which is what a click at that point would reach.
        return form.canvas().childAt(w->mapTo(&form.canvas(), w->rect().center()));
    }
    static bool within(const QWidget *hit, const QWidget *owner) {
        return hit && (hit == owner || owner->isAncestorOf(hit));
    }
    // Lists only files, not subfolders, in the drive A folder under the temporary data root;
    // starting a set is expected to create exactly one.
    QStringList recordFiles() const { return QDir(dir.path() + "/data/drives/A").entryList(QDir::Files); }

    QTemporaryDir dir;
    testing::FakeClock clock;
    testing::ScriptedRandom random;
    QtFileSystem files{(dir.path() + "/data").toStdString(), (dir.path() + "/program").toStdString()};
    Form1 form;
    // Declared after form and files, and members are built in declaration order, so the screen and
    // the file system already exist when the drill takes them.
    Drill drill{form.screen(), clock, random, files};
};

TEST_F(BoundWindow, TheLoadRunsTheDrillsStartUp) {
    // 09:05:27 seeds with minutes and seconds: 0527.
    EXPECT_EQ(random.lastSeed, 527u);
    EXPECT_EQ(drill.state().RecordDrive, "A:\\");
}

TEST_F(BoundWindow, APupilWorksThroughBand2ByClicks) {
    const BandWidgets &w = form.band(2);
    w.nameBox->setText("はると");
    click(w.startButton);
    EXPECT_TRUE(w.signIn->isHidden());
    EXPECT_TRUE(within(seenAt(w.levelButtons[7]), w.levelButtons[7]));
    EXPECT_EQ(recordFiles().size(), 1);

    click(w.levelButtons[7]);
    EXPECT_EQ(drill.state().CurrentBand, 2);
    EXPECT_EQ(drill.state().BandLevel[2], 8);
    EXPECT_EQ(drill.state().problemCounter(2), 1);
    EXPECT_TRUE(within(seenAt(w.checkButton), w.checkButton));
    EXPECT_TRUE(within(seenAt(w.digitKeys[7]), w.digitKeys[7]));
    // 220 is the step between bands seen in the load's panel placement, so band 2's answer box, at
    // 155 within its band, lies at 375.
    EXPECT_EQ(w.answerBox->y(), 220 + 155);
    EXPECT_EQ(form.canvas().pixel(400, 280), QColor(255, 255, 255));

    click(w.digitKeys[7]); // member 12 of the thirty
    click(w.pointKey);
    click(w.digitKeys[5]);
    EXPECT_EQ(w.answerBox->text(), "7.5");
    EXPECT_EQ(form.band(1).answerBox->text(), "");
    EXPECT_EQ(form.band(3).answerBox->text(), "");
    click(w.clearKey);
    EXPECT_EQ(w.answerBox->text(), "");

    click(w.menuButton);
    EXPECT_FALSE(w.levelMenu->isHidden());
    EXPECT_TRUE(within(seenAt(w.checkButton), w.levelMenu));
    EXPECT_TRUE(w.checkButton->isVisible());
}

TEST_F(BoundWindow, AClickOnTheSignInPanelPutsTheFocusInItsNameBox) {
    // The window is made active first, since the focus check reads the application-wide focus
    // widget.
    QApplication::setActiveWindow(&form);
    QTest::mouseClick(form.band(3).signIn, Qt::LeftButton, {}, QPoint(20, 190));
    EXPECT_EQ(QApplication::focusWidget(), form.band(3).nameBox);
}

} // namespace
} // namespace mirutana
