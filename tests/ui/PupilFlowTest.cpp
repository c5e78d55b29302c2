#include "app/Drill.h"
#include "bands/FloppyMessage.h"
#include "fakes/FakeClock.h"
#include "fakes/PauseFreeScreen.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "fakes/WorkedExample.h"
#include "platform/qt/QtFileSystem.h"
#include "records/Windows31J.h"
#include "ui/DrillBinding.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;
using R = ScriptedRandom;

// The main window bound to the drill as the program binds them, with the
// fake clock and scripted random source, and RECDRV.DAT beside a stand-in
// executable naming a record folder and a copy folder. Pauses take no time.
class PupilFlow : public ::testing::Test {
protected:
    explicit PupilFlow(std::vector<double> draws = {}) : random(std::move(draws)) {
        TempFolder::writeBytes(tmp.makeFolder("exe") / "RECDRV.DAT",
                               *Windows31J::encode(recordFolder() + "\r\n" + copyFolder() + "\r\n"));
        // Every message box is answered with its first button as soon as it
        // is up, so that no test waits for a hand at the keyboard.
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            messages.push_back({box->windowTitle(), box->text()});
            box->buttons().front()->click();
        });
        answerer.start();
        DrillBinding::bind(form, drill);
        form.Form_Load();
        form.show();
    }

    std::string recordFolder() const { return tmp.prefix() + "rec/"; }
    std::string copyFolder() const { return tmp.prefix() + "kiroku/"; }

    template <typename W = QWidget> W *find(const char *name) {
        W *w = form.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) {
        QWidget *w = find(name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name << " is not shown";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    bool shown(const char *name) { return find(name)->isVisible(); }

    // The band's keys: "Command6_m" for the digit's member, "Command11_i"
    // for the point.
    void type(const std::string &text, int band = 1) {
        for (const char c : text) {
            const std::string name = c == '.' ? "Command11_" + std::to_string(band - 1)
                                              : "Command6_" + std::to_string(Form1::digitMember(band, c - '0'));
            click(name.c_str());
        }
    }
    void answer(int band, const std::string &text) {
        const std::string i = std::to_string(band - 1);
        click(("Command7_" + i).c_str());
        type(text, band);
        click(("Command5_" + i).c_str());
    }
    void signIn(int band, const QString &name, const char *option = nullptr) {
        const std::string i = std::to_string(band - 1);
        find<QLineEdit>(("Text2_" + i).c_str())->setText(name);
        if (option) click((option + ("_" + i)).c_str());
        click(("Command19_" + i).c_str());
    }
    // The stored answer of the band's current problem, as the pupil would
    // write it, and a wrong one.
    std::string rightText(int band) {
        const BandState &s = drill.state();
        const float value = s.problemEntry(band, s.problemCounter(band), BandState::Answer);
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
        return std::string(text, end);
    }
    std::string wrongText(int band) { return rightText(band) + "1"; }
    QString answerBox(int band) { return find<QLineEdit>(("Text1_" + std::to_string(band - 1)).c_str())->text(); }
    void check(int h, int m, int s, const std::string &text) {
        clock.set(h, m, s);
        click("Command7_0");
        type(text);
        click("Command5_0");
    }

    TempFolder tmp;
    QtFileSystem files{tmp.prefix() + "data", tmp.prefix() + "exe"};
    FakeClock clock{{2026, 6, 15, 9, 0, 0, 0}};
    Form1 form;
    PauseFreeScreen screen{form.screen(), clock};
    ScriptedRandom random;
    Drill drill{screen, clock, random, files};
    struct Message {
        QString title, text;
    };
    std::vector<Message> messages;
    QTimer answerer;
};

class WorkedExample : public PupilFlow {
protected:
    WorkedExample()
        : PupilFlow({R::drawing(4, 1, 9), R::drawing(3, 2, 8), R::drawing(7, 1, 9), R::drawing(4, 2, 8),
                     R::drawing(9, 1, 9), R::drawing(6, 2, 8), R::drawing(3, 1, 9), R::drawing(9, 2, 8),
                     R::drawing(5, 1, 9), R::drawing(3, 2, 8), R::drawing(36, 11, 89), R::drawing(7, 2, 8)}) {}
};

// さくら signs in on 15 June at 09:05:27 with a set of five, does level 1
// with the third problem wrong once, and leaves level 2 after one problem
// by the menu button: both files hold the twelve lines byte for byte.
TEST_F(WorkedExample, ClickedThroughTheWindow) {
    fs::create_directories(tmp.path() / "rec");
    fs::create_directories(tmp.path() / "kiroku");

    clock.set(9, 5, 27);
    find<QLineEdit>("Text2_0")->setText("さくら");
    click("Option1_0");
    click("Command19_0");
    EXPECT_FALSE(shown("Picture8_0"));
    EXPECT_TRUE(shown("Picture5_0"));

    clock.set(9, 5, 40);
    click("Command1_0");
    EXPECT_FALSE(shown("Picture5_0"));
    EXPECT_TRUE(shown("Command5_0"));
    check(9, 5, 48, "1.2");
    check(9, 5, 59, "2.8");
    check(9, 6, 13, "5.6");
    EXPECT_EQ(find<QLineEdit>("Text1_0")->text(), "");
    click("Command21_0");
    EXPECT_EQ(find<QLineEdit>("Text1_0")->text(), "5.6");
    check(9, 6, 20, "5.4");
    check(9, 6, 27, "2.7");
    check(9, 6, 33, "1.5");

    EXPECT_TRUE(shown("Picture7_0"));
    EXPECT_FALSE(shown("Picture9_0"));
    EXPECT_EQ(find<QLabel>("Label2_0")->text(), "出題数(5) ○○○○×");
    click("Command2_0");
    EXPECT_FALSE(shown("Picture7_0"));
    EXPECT_TRUE(shown("Picture5_0"));

    clock.set(9, 6, 41);
    click("Command3_0");
    check(9, 6, 53, "25.2");
    clock.set(9, 6, 58);
    click("Command18_0");
    EXPECT_TRUE(shown("Picture5_0"));

    const std::string bytes = testing::workedExampleBytes();
    EXPECT_EQ(TempFolder::readBytes(tmp.path() / "rec" / "さくら_0615_0905.REC"), bytes);
    EXPECT_EQ(TempFolder::readBytes(tmp.path() / "kiroku" / "さくら.dat"), bytes);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PupilFlow, SignInWithoutTheFolderShowsTheFloppyMessageUntilItIsThere) {
    fs::create_directories(tmp.path() / "kiroku");
    find<QLineEdit>("Text2_1")->setText("たろう");
    click("Command19_1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "ミルタナ");
    EXPECT_EQ(messages[0].text, FloppyMessage::kText);
    EXPECT_TRUE(shown("Picture8_1"));

    fs::create_directories(tmp.path() / "rec");
    click("Command19_1");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(shown("Picture8_1"));
    EXPECT_TRUE(shown("Picture5_1"));
    EXPECT_TRUE(shown("Picture8_0")); // the other bands wait for their pupils
}

TEST_F(PupilFlow, EmptyAnswerAsksForOneThroughTheWindow) {
    fs::create_directories(tmp.path() / "rec");
    fs::create_directories(tmp.path() / "kiroku");
    find<QLineEdit>("Text2_2")->setText("はな");
    click("Command19_2");
    click("Command17_2");
    EXPECT_TRUE(shown("Text1_2"));
    click("Command5_2");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "こたえをタイプしてください。");
    EXPECT_EQ(drill.state().problemEntry(3, 1, BandState::AttemptCount), 0);
}

class WorkingBands : public PupilFlow {
protected:
    WorkingBands() {
        fs::create_directories(tmp.path() / "rec");
        fs::create_directories(tmp.path() / "kiroku");
    }
};

// A set of five with ○, △, ×, ○ and a fifth problem wrong three times, which
// brings a sixth; its right answer ends the set under the "おわり" banner.
TEST_F(WorkingBands, ProlongedSetEndsWithTheBanner) {
    signIn(2, "じろう", "Option1");
    click("Command9_1");
    answer(2, rightText(2));
    answer(2, wrongText(2));
    EXPECT_EQ(answerBox(2), "");
    answer(2, rightText(2));
    for (int i = 0; i < 3; ++i) answer(2, wrongText(2));
    answer(2, rightText(2));
    for (int i = 0; i < 3; ++i) answer(2, wrongText(2));
    EXPECT_FALSE(shown("Picture7_1"));
    EXPECT_EQ(drill.state().problemCounter(2), 6);
    answer(2, rightText(2));

    EXPECT_TRUE(shown("Picture7_1"));
    EXPECT_EQ(find<QLabel>("Label2_1")->text(), "出題数(6) ○○○×××");
    click("Command2_1");
    EXPECT_TRUE(shown("Picture5_1"));
    EXPECT_EQ(drill.state().BandWrongCount[2], 0);
    const auto lines = TempFolder::readBytes(tmp.path() / "kiroku" / "じろう.dat");
    EXPECT_EQ(lines, TempFolder::readBytes(fs::path(files.nativePath(drill.state().BandRecordPath[2]))));
}

// Bands 1 and 3 at work side by side: each one's controls act on it alone.
TEST_F(WorkingBands, InterleavedBandsKeepToThemselves) {
    signIn(1, "いち");
    clock.advance(60);
    signIn(3, "さん");
    click("Command12_0");
    click("Command16_2");

    type("12", 1);
    answer(3, wrongText(3));
    EXPECT_EQ(answerBox(1), "12");
    EXPECT_EQ(answerBox(3), "");
    EXPECT_EQ(drill.state().CurrentBand, 3);

    click("Command18_0");
    EXPECT_TRUE(shown("Picture5_0"));
    EXPECT_FALSE(shown("Picture5_2"));
    EXPECT_TRUE(shown("Command5_2"));
    EXPECT_EQ(drill.state().CurrentBand, 3);
    EXPECT_EQ(drill.state().BandWrongCount[3], 1);

    answer(3, rightText(3));
    EXPECT_EQ(drill.state().problemCounter(3), 2);
    EXPECT_TRUE(shown("Picture8_1")); // band 2 was never used
    const auto one = TempFolder::readBytes(fs::path(files.nativePath(drill.state().BandRecordPath[1])));
    const auto three = TempFolder::readBytes(fs::path(files.nativePath(drill.state().BandRecordPath[3])));
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 3);     // header, start, menu
    EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 4); // header, start, two answers
}

} // namespace
} // namespace mirutana::testing
