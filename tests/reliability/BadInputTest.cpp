/*
 * Drives the real window and drill with input they should not get. The inputs are names carrying
 * path or control characters, overlong or unencodable text, pasted answers, line breaks in
 * answers, damaged or binary RECDRV.DAT content, and a named pipe in its place. Each case ends
 * either in success, with record and copy files of the expected shape, or in a refusal. A refusal
 * shows one message and writes no file anywhere below the temporary folder. Tests whose input
 * could land on a relative path first move the current folder into the temporary tree and restore
 * it at the end.
 */
#include "RecordShape.h"
#include "WindowHarness.h"
#include "drill/DrillHarness.h"
#include "drill/FloppyMessage.h"
#include "drill/NameMessage.h"
#include "rules/Utf8.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// Counts regular files and links at any depth below the folder. Comparing the count before and
// after an action shows whether a file was made anywhere.
std::size_t filesBelow(const fs::path &folder) {
    std::size_t count = 0;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() || entry.is_symlink()) ++count;
    return count;
}

// ---- Names typed into the real name box ------------------------------------

struct NameCase {
    // Used as the instance name in gtest, so it must consist of letters, digits and underscores
    // only.
    const char *what;
    QString name;
    bool accepted;
    // What the pupil is told, when the name is refused.
    std::string message = {};
};

// 「…」は つかえません。… for the characters.
std::string unusable(const char *characters) {
    // Builds the refusal text: each character is wrapped in 「」 and the fixed sentence is appended,
    // so "한글" gives 「한」「글」 followed by the sentence.
    std::string text;
    // value() throws on invalid UTF-8; every caller passes a literal.
    const std::u32string decoded = rules::Utf8::decode(characters).value();
    for (const char32_t c : decoded) {
        text += "「";
        rules::Utf8::append(text, c);
        text += "」";
    }
    return text + "は つかえません。ほかの かきかたで 入力してください。";
}

class NameBox : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameBox, EitherSignsInWithBothFilesOrSaysSoAndWritesNothing) {
    TempFolder tmp;
    // The current folder is where a relative path would land.
    const fs::path cwd = fs::current_path();
    fs::create_directories(tmp.path() / "cwd");
    fs::current_path(tmp.path() / "cwd");
    {
        // The harness lives in this inner block so it is destroyed before the current folder is
        // restored.
        WindowHarness w(tmp.path());
        // Counted after the harness has started, so files made at start-up are not charged to the
        // sign-in.
        const std::size_t before = filesBelow(tmp.path());
        w.find<QLineEdit>("nameBox_1")->setText(GetParam().name);
        w.click("startButton_1");
        if (GetParam().accepted) {
            EXPECT_TRUE(w.messages.empty());
            EXPECT_FALSE(w.shown("signInPanel_1"));
            // Exactly two new files: the record file and its copy.
            EXPECT_EQ(filesBelow(tmp.path()), before + 2);
            // The record file holds only the header line, with the name exactly as typed.
            EXPECT_EQ(RecordShape::of(w.recordFile(2)).lines,
                      std::vector<std::string>{"ミルタナ '" + GetParam().name.toStdString() + "'"});
            EXPECT_TRUE(fs::exists(w.copyFile(2)));
        } else {
            EXPECT_EQ(w.messages, std::vector<std::string>{GetParam().message});
            EXPECT_TRUE(w.shown("signInPanel_1"));
            EXPECT_EQ(filesBelow(tmp.path()), before) << "a file was made somewhere";
            // The pupil types a name that works.
            w.find<QLineEdit>("nameBox_1")->setText("はな");
            w.click("startButton_1");
            EXPECT_EQ(w.messages.size(), 1u);
            EXPECT_FALSE(w.shown("signInPanel_1"));
        }
    }
    fs::current_path(cwd);
}

// The last argument names each instance after its case, so a failure reads, for example,
// Names/NameBox.Slash.
INSTANTIATE_TEST_SUITE_P(
    Names, NameBox,
    ::testing::Values(NameCase{"Slash", "../../x", false, unusable("/")},
                      NameCase{"Backslash", "..\\x", false, unusable("\\")},
                      NameCase{"DriveLetter", "C:x", false, unusable(":")},
                      NameCase{"DotDot", "..", false, drill::NameMessage::kNotAName},
                      NameCase{"Tab", "a\tb", false, drill::NameMessage::kNotAName},
                      NameCase{"LineFeed", "a\nb", false, drill::NameMessage::kNotAName},
                      NameCase{"Nul", QString("a") + QChar(0) + "b", false, drill::NameMessage::kNotAName},
                      NameCase{"Escape", "\x1b[31m", false, drill::NameMessage::kNotAName},
                      NameCase{"ThreeHundredLetters", QString(300, 'x'), false, drill::NameMessage::kTooLong},
                      NameCase{"ThreeHundredKana", QString(300, QChar(0x3042)), false, drill::NameMessage::kTooLong},
                      NameCase{"Accent", "café", false, unusable("é")}, NameCase{"Emoji", "😀", false, unusable("😀")},
                      NameCase{"Hangul", "한글", false, unusable("한글")},
                      // The window hands the drill a "?" for it.
                      NameCase{"LoneSurrogate", QString(QChar(0xD800)), false, unusable("?")},
                      NameCase{"Blanks", "   ", true}, NameCase{"IdeographicBlank", "　", true},
                      NameCase{"Apostrophe", "o'neil, ken", true}, NameCase{"TrailingDot", "ken.", true}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- Answers typed or pasted into the real answer box -----------------------

struct AnswerCase {
    const char *what;
    QString text;
    bool right; // against the stored answer 1.2
};

class AnswerBoxInput : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerBoxInput, IsJudgedAndWrittenAsOneWholeLine) {
    TempFolder tmp;
    WindowHarness w(tmp.path());
    w.signIn(1, "さくら");
    // A problem whose answer is 1.2: 0.4 X 3 of level 1.
    w.random.push(ScriptedRandom::drawing(4, 1, 9));
    w.random.push(ScriptedRandom::drawing(3, 2, 8));
    w.startLevel(1, 1);
    // Asserting the stored answer first makes a failure here point at the drawn problem, not at
    // the pasted input.
    ASSERT_EQ(w.state(1).currentProblem().answer(), 1.2f);
    auto *box = w.find<QLineEdit>("answerBox_0");
    // Ctrl+V through the clipboard sends the text through the box's own paste handling, as a
    // pupil's paste would, rather than through setText.
    QGuiApplication::clipboard()->setText(GetParam().text);
    box->clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Kept only for the failure message below.
    const std::string typed = box->text().toStdString();
    w.click("checkButton_0");

    const RecordShape record = RecordShape::of(w.recordFile(1));
    EXPECT_TRUE(record.broken.empty()) << ::testing::PrintToString(record.broken);
    EXPECT_TRUE(w.messages.empty());
    // Whatever was pasted, exactly one answer line is written, and no line is broken.
    ASSERT_EQ(record.answers(), 1u) << "typed: " << typed;
    EXPECT_EQ(record.lines.back().find(std::string(GetParam().right ? "',○," : "',×,")) != std::string::npos, true);
    // The copy file must match the record file line for line.
    EXPECT_TRUE(RecordShape::of(w.copyFile(1)).lines == record.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerBoxInput,
    ::testing::Values(AnswerCase{"TenThousandDigits", QString(10000, '7'), false},
                      AnswerCase{"TenThousandAfterTheRightOne", "1.2" + QString(9997, 'x'), true},
                      AnswerCase{"Symbols", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", false},
                      AnswerCase{"ApostrophesAndCommas", "1.2','○,0,0'", true}, AnswerCase{"Exponent", "12E-1", false},
                      AnswerCase{"ExponentAfterTheRightOne", "1.2E5", true}, AnswerCase{"HugeExponent", "1e400", false},
                      AnswerCase{"ManyDigitsBeforeThePoint", "9" + QString(400, '9') + ".5", false},
                      AnswerCase{"FullWidthDigits", "１.２", false}, AnswerCase{"Tab", "1.2\t", true},
                      AnswerCase{"PastedLines", "1.2\r\n3.4\n", true}),
    [](const auto &info) { return std::string(info.param.what); });

// However an answer with a line break reaches the check, its line stays one
// line: the break is written as a character the records can hold.
using LineBreakInAnswer = DrillHarness;

TEST_F(LineBreakInAnswer, StaysOneLineInTheRecords) {
    ASSERT_TRUE(signIn(1, "a", 5));
    startLevel(1, 2);
    // Counted after the level start, so only the two check lines are compared.
    const std::size_t before = RecordShape::of(recordPath(1)).lines.size();
    // One text ends in CRLF and the other has LF inside it; each goes through one check.
    for (const char *text : {"7\r\n", "7\n2"}) {
        band(1).answer = text;
        drill.check(n(1));
    }
    const RecordShape after = RecordShape::of(recordPath(1));
    EXPECT_TRUE(after.broken.empty()) << ::testing::PrintToString(after.broken);
    ASSERT_EQ(after.lines.size(), before + 2);
    // The last answer keeps its break as 〓 inside the quoted answer and is marked wrong.
    EXPECT_NE(after.lines.back().find("'7〓2',×,"), std::string::npos) << after.lines.back();
    EXPECT_TRUE(RecordShape::of(copyPath(1)).lines == after.lines);
    // The two checks count as two attempts at problem 1; the right answer then moves on to
    // question 2.
    EXPECT_EQ(attempts(1, 1), 2);
    answer(1, rightText(1));
    EXPECT_EQ(question(1), 2);
}

// ---- RECDRV.DAT as it should not be -------------------------------------

struct ConfigurationCase {
    const char *what;
    // A function, because some byte strings embed the temporary folder's path, known only when the
    // test runs.
    std::function<std::string(const fs::path &folder)> bytes;
    bool works; // whether a sign-in then writes the record file
};

class DamagedConfiguration : public ::testing::TestWithParam<ConfigurationCase> {};

TEST_P(DamagedConfiguration, StartsAndEitherRecordsOrSaysSoWithoutStrayFiles) {
    TempFolder tmp;
    const fs::path cwd = fs::current_path();
    fs::create_directories(tmp.path() / "cwd");
    fs::current_path(tmp.path() / "cwd");
    {
        // Start-up must complete whatever the bytes are; only the sign-in below tells the cases
        // apart.
        WindowHarness w(tmp.path(), GetParam().bytes(tmp.path()));
        const std::size_t before = filesBelow(tmp.path());
        w.signIn(1, "さくら");
        if (GetParam().works) {
            EXPECT_TRUE(w.messages.empty());
            EXPECT_FALSE(w.shown("signInPanel_0"));
            EXPECT_EQ(RecordShape::of(w.recordFile(1)).lines, std::vector<std::string>{"ミルタナ 'さくら'"});
            // Nothing is written relative to the current folder.
            EXPECT_TRUE(fs::is_empty(tmp.path() / "cwd"));
        } else {
            // A failing configuration yields only the single floppy message, and the sign-in panel
            // stays.
            EXPECT_EQ(w.messages, std::vector<std::string>{drill::FloppyMessage::kText});
            EXPECT_TRUE(w.shown("signInPanel_0"));
            EXPECT_EQ(filesBelow(tmp.path()), before) << "a file was made somewhere";
        }
    }
    fs::current_path(cwd);
}

// Two good lines, the record folder and then the copy folder under the temporary folder, each
// ending in CRLF.
std::string folders(const fs::path &folder) { return folder.string() + "/rec/\r\n" + folder.string() + "/copy/\r\n"; }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedConfiguration,
    ::testing::Values(
        ConfigurationCase{"Binary",
                          [](const fs::path &) {
                              // The literal is split so that the hex escape ends after 7F and does
                              // not swallow the letters that follow.
                              std::string bytes = "\x7F"
                                                  "ELF\x02\x01\x01";
                              // 4096 more bytes from a fixed formula, so the content is identical
                              // on every run.
                              for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
                              return bytes;
                          },
                          false},
        ConfigurationCase{"ControlCharacters", [](const fs::path &) { return std::string("\x1B[1m\x07\x01\r\n"); },
                          false},
        ConfigurationCase{"NulBytes", [](const fs::path &) { return std::string(1000, '\0'); }, false},
        ConfigurationCase{"NulInsideTheFolder",
                          [](const fs::path &f) { return f.string() + "/rec/" + std::string(1, '\0') + "x/\r\n"; },
                          false},
        ConfigurationCase{"HugeWithoutLineEnds", [](const fs::path &) { return std::string(8 << 20, 'x'); }, false},
        ConfigurationCase{"HugeAfterTwoGoodLines",
                          [](const fs::path &f) { return folders(f) + std::string(8 << 20, '\xFF'); }, true},
        ConfigurationCase{"NoLineEnd", [](const fs::path &f) { return f.string() + "/rec/"; }, true},
        ConfigurationCase{"InvalidBytesInTheFolder", [](const fs::path &f) { return f.string() + "/rec/\x82\r\n"; },
                          false},
        ConfigurationCase{"InvalidBytesAfterTwoGoodLines",
                          [](const fs::path &f) { return folders(f) + "\x80\xA0\xFD\xFE\xFF"; }, true},
        ConfigurationCase{"Empty", [](const fs::path &) { return std::string(); }, true}),
    [](const auto &info) { return std::string(info.param.what); });

// A named pipe in the place of RECDRV.DAT would wait for a writer for ever;
// start-up takes the defaults instead.
TEST(ConfigurationPipe, KeepsTheDefaultsAndDoesNotWait) {
    TempFolder tmp;
    fs::create_directories(tmp.path() / "exe");
    // mkfifo makes a named pipe; opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo((tmp.path() / "exe" / "RECDRV.DAT").c_str(), 0600), 0);
    // The pipe sits in the executable folder, the second argument, where start-up looks for
    // RECDRV.DAT.
    platform::QtFileSystem files((tmp.path() / "data").string(), (tmp.path() / "exe").string());
    FakeClock clock;
    FakeView view;
    ScriptedRandom random;
    FakeTimers timers(clock);
    drill::Drill drill(view, clock, random, files, timers);
    // startUp must return for the checks below to run at all.
    drill.startUp();
    EXPECT_EQ(drill.configuration().recordDrive, "A:\\");
    EXPECT_EQ(drill.configuration().copyFolder, "");
}

} // namespace
} // namespace mirutana::testing
