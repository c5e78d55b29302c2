#include "CanvasPicture.h"
#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/ScriptedRandom.h"
#include "platform/QtFileSystem.h"
#include "rules/Windows31J.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"
#include "ui/RecordViewer.h"
#include "ui/WindowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace mirutana::ui {
namespace {

// What a message box showed and how it was answered.
struct SeenMessage {
    bool shown = false;
    QString title, text;
    QStringList lines; // as laid out by the box's label
    bool applicationModal = false;
};

// Answers the next modal message box with the button whose text starts with
// `button`, once the event loop runs; never after `context` is gone.
void answerNextMessage(QObject *context, const QString &button, SeenMessage &seen) {
    QTimer::singleShot(0, context, [button, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (auto *label = box->findChild<QLabel *>("qt_msgbox_label")) {
            const int lineHeight = label->fontMetrics().lineSpacing();
            seen.lines = label->text().split('\n');
            // Two lines laid out, not one line with a mark in it.
            if (label->sizeHint().height() < seen.lines.size() * lineHeight) seen.lines.clear();
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text().startsWith(button)) return b->click();
        ADD_FAILURE() << "no button " << button.toStdString();
        box->reject();
    });
}

// "終わる" and "学習記録を見る" on the real window and drill; records and
// the viewer's a:\ are folders under a temporary data folder.
class QuitAndViewer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DrillBinding::bind(form, drill);
        form.place();
        drill.startUp();
        form.show();
    }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    QString driveA() const { return QString::fromStdString(files.nativePath("A:\\")); }
    QByteArray recordBytes() const {
        const QStringList names = QDir(driveA()).entryList(QDir::Files);
        if (names.size() != 1) return "<" + QByteArray::number(names.size()) + " files>";
        QFile file(driveA() + names[0]);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Band 2 signs in and starts level 1; its pupil types 7 of an answer.
    void band2InTheMiddleOfASet() {
        BandPanel &w = form.bandPanel(drill::BandNumber(2));
        w.nameBox()->setText("さくら");
        click(w.startButton());
        click(w.levelButton(1));
        click(w.digitKey(7));
        ASSERT_EQ(drill.band(drill::BandNumber(2)).problemNumber(), 1);
        ASSERT_EQ(w.answerBox()->text(), "7");
    }

    // Runs the program's event loop as main() does, starting with `first`;
    // returns exec's result, or -1 when the program did not end.
    int runProgram(const std::function<void()> &first) {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(20000); // only reached when the program fails to end
        QTimer::singleShot(0, &form, first);
        return QApplication::exec();
    }

    QTemporaryDir dir;
    testing::FakeClock clock;
    testing::FakeTimers timers{clock};
    testing::ScriptedRandom random;
    platform::QtFileSystem files{(dir.path() + "/data").toStdString(), (dir.path() + "/program").toStdString()};
    MainWindow form;
    WindowView view{form, files, [] {}};
    drill::Drill drill{view, clock, random, files, timers};
    // Made at the first opening.
    RecordViewer *viewer() { return form.findChild<RecordViewer *>(QString(), Qt::FindDirectChildrenOnly); }
};

TEST_F(QuitAndViewer, QuitAsksEveryoneOnTwoLinesInAModalBox) {
    SeenMessage seen;
    answerNextMessage(&form, "いいえ", seen);
    click(form.quitButton());
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "ミルタナ");
    EXPECT_TRUE(seen.applicationModal);
    EXPECT_EQ(seen.text, "「ミルタナ」を終わります。\nみなさん\u3000おわりましたか？");
    EXPECT_EQ(seen.lines, (QStringList{"「ミルタナ」を終わります。", "みなさん\u3000おわりましたか？"}));
}

TEST_F(QuitAndViewer, NoLeavesABandInTheMiddleOfASetGoingOnAsBefore) {
    band2InTheMiddleOfASet();
    BandPanel &w = form.bandPanel(drill::BandNumber(2));
    const QByteArray recordBefore = recordBytes();
    const QImage canvasBefore = testing::CanvasPicture(form).image();
    const drill::Problem problemBefore = drill.band(drill::BandNumber(2)).currentProblem();

    SeenMessage seen;
    answerNextMessage(&form, "いいえ", seen);
    click(form.quitButton());
    ASSERT_TRUE(seen.shown);

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(recordBytes(), recordBefore);
    EXPECT_EQ(testing::CanvasPicture(form).image(), canvasBefore);
    EXPECT_EQ(drill.band(drill::BandNumber(2)).problemNumber(), 1);
    EXPECT_TRUE(drill.band(drill::BandNumber(2)).currentProblem().attempts().empty());
    EXPECT_EQ(drill.band(drill::BandNumber(2)).currentProblem().text(), problemBefore.text());
    EXPECT_EQ(w.answerBox()->text(), "7");
    EXPECT_TRUE(w.checkButton()->isVisible());
    EXPECT_FALSE(w.panelShown(drill::DrillView::Panel::LevelMenu));

    // The pupil goes on: the answer is finished and checked, and the check
    // is logged after the lines from before the question.
    click(w.pointKey());
    click(w.digitKey(5));
    click(w.checkButton());
    const QByteArray recordAfter = recordBytes();
    ASSERT_TRUE(recordAfter.startsWith(recordBefore));
    const std::string added = rules::Windows31J::decode(recordAfter.mid(recordBefore.size()).toStdString());
    EXPECT_EQ(added.rfind("'" + problemBefore.recordText() + "','7.5',", 0), 0u) << added;
}

// Return is how pupils check: a Return meant for an answer box, or Esc,
// lands on the question's いいえ, and the lesson goes on.
TEST_F(QuitAndViewer, ReturnAndEscMeanNo) {
    band2InTheMiddleOfASet();
    const QByteArray recordBefore = recordBytes();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QString defaultButton;
        bool answered = false;
        QTimer::singleShot(0, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            if (box->defaultButton() != nullptr) defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, key);
            answered = !box->isVisible();
            if (!answered) box->reject();
        });
        click(form.quitButton());
        EXPECT_TRUE(answered);
        EXPECT_EQ(defaultButton, "いいえ(&N)");
        EXPECT_TRUE(form.isVisible());
    }
    // The pupil of band 2 goes on and checks.
    click(form.bandPanel(drill::BandNumber(2)).checkButton());
    EXPECT_GT(recordBytes().size(), recordBefore.size());
}

TEST_F(QuitAndViewer, YesEndsTheProgramAtOnceWithoutWritingALine) {
    band2InTheMiddleOfASet();
    const QByteArray recordBefore = recordBytes();
    SeenMessage seen;
    const int result = runProgram([&] {
        answerNextMessage(&form, "はい", seen);
        click(form.quitButton());
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(form.isVisible());
    // The set simply stops: no line for the menu, nothing else either.
    EXPECT_EQ(recordBytes(), recordBefore);
}

TEST_F(QuitAndViewer, TheFramesCloseButtonEndsTheProgramWithoutTheQuestion) {
    band2InTheMiddleOfASet();
    const QByteArray recordBefore = recordBytes();
    bool askedSomething = false;
    const int result = runProgram([&] {
        // A question would block inside close(); look for it meanwhile.
        QTimer::singleShot(0, &form, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                askedSomething = true;
                modal->close();
            }
        });
        form.close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(askedSomething);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(recordBytes(), recordBefore);
}

TEST_F(QuitAndViewer, RecordViewerOpensModallyOverTheMainWindow) {
    // Band 2's record file lies on A:\, which is the viewer's a:\ as well.
    band2InTheMiddleOfASet();
    const QString recordName = QDir(driveA()).entryList(QDir::Files).value(0);
    QWidget *modal = nullptr;
    QStringList listed;
    QString firstLine;
    bool questionWhileViewing = false;
    QTimer::singleShot(0, &form, [&] {
        modal = QApplication::activeModalWidget();
        for (int i = 0; i < viewer()->fileList()->count(); ++i) listed << viewer()->fileList()->item(i)->text();
        viewer()->showFile(recordName);
        firstLine = viewer()->recordText()->document()->firstBlock().text();
        // The main window takes no clicks meanwhile: "終わる" asks nothing.
        // (Should it ask, the question is answered No so that the test ends.)
        QTimer answerNo;
        answerNo.setSingleShot(true);
        QObject::connect(&answerNo, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                questionWhileViewing = true;
                box->reject();
            }
        });
        answerNo.start(0);
        const QPoint quit = form.quitButton()->mapTo(&form, form.quitButton()->rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, quit);
        answerNo.stop();
        viewer()->backButton()->click();
    });
    click(form.recordViewerButton());

    EXPECT_EQ(modal, viewer());
    EXPECT_EQ(listed, QStringList{recordName});
    EXPECT_EQ(firstLine, "ミルタナ 'さくら'");
    EXPECT_FALSE(questionWhileViewing);
    EXPECT_FALSE(viewer()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Back in the main window, the band goes on.
    click(form.bandPanel(drill::BandNumber(2)).digitKey(5));
    EXPECT_EQ(form.bandPanel(drill::BandNumber(2)).answerBox()->text(), "75");
}

TEST_F(QuitAndViewer, WithoutDriveATheViewerStaysAwaySilently) {
    ASSERT_TRUE(QDir(driveA()).removeRecursively());
    bool somethingShown = false;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            somethingShown = true;
            modal->hide();
        }
    });
    probe.start(0);
    click(form.recordViewerButton());
    EXPECT_FALSE(viewer()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(somethingShown);
    // Nothing blocks the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace mirutana::ui
