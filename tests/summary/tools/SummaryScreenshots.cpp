// Takes the pictures of docs/summary.md from the real window under Qt's
// offscreen platform: a made-up class in the middle of a lesson (the lesson
// view), and one pupil's sets and mistakes.
//   summary_screenshots OUTPUT_FOLDER
#include "rules/MistakeClassifier.h"
#include "rules/Windows31J.h"
#include "summary/PeriodChooser.h"
#include "summary/SummaryWindow.h"
#include "summary/WindowParts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace mirutana;
using namespace mirutana::summary;

namespace {

// two pads to two digits, e.g. 7 gives "07". clock turns seconds since midnight into hh:mm:ss,
// e.g. 35130 gives "09:45:30".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string clock(int s) { return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60); }

// A wrong answer of the kind a pupil of this skill would type.
std::string wrong(const std::string &right, std::mt19937 &random) {
    std::string digits = right;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Drops the point; when more than one digit is left and the answer had a point, returns that,
    // e.g. "1.2" gives "12", otherwise it puts "0." in front, e.g. "6" gives "0.6".
    switch (random() % 3) {
    case 0: // the point in the wrong place
        return digits.size() > 1 && digits != right ? digits : "0." + digits;
    // Raises the last digit by one, with 9 becoming 8, e.g. "1.2" gives "1.3".
    case 1: // a digit wrong
        digits = right;
        digits.back() = digits.back() == '9' ? '8' : static_cast<char>(digits.back() + 1);
        return digits;
    // Adds a needless trailing zero, e.g. "1.2" gives "1.20" and "6" gives "6.0".
    default: // written as no answer is
        return right.find('.') == std::string::npos ? right + ".0" : right + "0";
    }
}

struct Pupil {
    std::string name;
    // The chance of a right first attempt; set() raises it by 0.1 for each further attempt.
    double skill;
};

void write(const QString &path, const std::vector<std::string> &lines, const QDateTime &modified) {
    std::string bytes;
    // Each line is encoded to Windows-31J and ended with CR LF, then the whole file is written at
    // once.
    for (const auto &line : lines) bytes += *rules::Windows31J::encode(line) + "\r\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    // setFileTime needs an open file; it is set after the contents are written and closed, so the
    // write does not change the time again.
    file.open(QIODevice::Append);
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// A set at a level: its lines, and whether it ends (left open when working now).
std::vector<std::string> set(int level, int start, const Pupil &pupil, int problems, bool ends, std::mt19937 &random) {
    std::vector<std::string> lines{"レベル" + two(level) + ",'スタート','" + clock(start) + "'"};
    int total = 0;
    for (int p = 0; p < problems; ++p) {
        // Level 1 factors are "0.a", e.g. "0.5"; higher levels are "a.b", e.g. "3.7"; the
        // multiplier runs from 2 to 9.
        const int a = 2 + static_cast<int>(random() % 8), b = 2 + static_cast<int>(random() % 8);
        const std::string factor = level == 1 ? "0." + std::to_string(a) : std::to_string(a) + "." + std::to_string(b);
        const std::string multiplier = std::to_string(2 + random() % 8);
        const std::string right = rules::MistakeClassifier::rightAnswer(factor, multiplier);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Each attempt takes 4 to 15 seconds; total is the running time since the set began,
            // written on every answer line beside taken.
            const int taken = 4 + static_cast<int>(random() % 12);
            total += taken;
            // The chance of success grows by 0.1 per attempt, e.g. skill 0.6 gives 0.6, 0.7 and
            // 0.8; there are up to three attempts, stopping at the first right one.
            const bool ok = std::uniform_real_distribution<double>(0, 1)(random) < pupil.skill + 0.1 * (attempt - 1);
            lines.push_back("'" + factor + " X " + multiplier + " = ','" + (ok ? right : wrong(right, random)) + "'," +
                            (ok ? "○" : "×") + "," + std::to_string(total) + "," + std::to_string(taken) + "'");
            if (ok) break;
        }
    }
    if (ends) lines.push_back("レベル01,'メニューへもどる','" + clock(start + total + 3) + "'");
    return lines;
}

} // namespace

// Builds 16 made-up pupils' record files over eight lesson days in one class folder, then opens
// the window with a fixed clock. It saves three grabs: the class on the lesson day, then one
// pupil's sets and mistakes over all days. It exits with 1 when reading or loading times out or a
// grab cannot be saved.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir dir;
    const QString classFolder = dir.filePath(QStringLiteral("5年1組"));
    QDir().mkpath(classFolder);
    const std::vector<Pupil> pupils{{"あおい", 0.85}, {"いつき", 0.6},  {"うた", 0.9},   {"えいた", 0.75},
                                    {"おと", 0.5},    {"かい", 0.8},    {"きょう", 0.7}, {"くるみ", 0.95},
                                    {"けいと", 0.65}, {"こはる", 0.85}, {"さな", 0.55},  {"しん", 0.8},
                                    {"すず", 0.9},    {"せな", 0.7},    {"そら", 0.75},  {"たいが", 0.6}};
    // A fixed seed makes every run write the same records and so the same pictures.
    std::mt19937 random(614);
    const QDate today(2024, 6, 20);
    // Days relative to today; 0 is today, the lesson in progress.
    const std::vector<int> lessonDays{-23, -21, -16, -14, -9, -7, -2, 0};
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        const Pupil &pupil = pupils[i];
        for (int offset : lessonDays) {
            const QDate date = today.addDays(offset);
            const bool now = offset == 0;
            // Pupils start 20 seconds apart, at 9:50 today and at 9:35 on earlier days; e.g. i = 2
            // today gives 32400 + 3000 + 40 = 35440.
            const int start = 9 * 3600 + (now ? 50 : 35) * 60 + static_cast<int>(i) * 20;
            std::vector<std::string> lines{"ミルタナ '" + pupil.name + "'"};
            int clockAt = start + 30;
            const int sets = now ? 2 : 3;
            for (int s = 0; s < sets; ++s) {
                // The level rises with the day: offset -23 gives 1 + 1/8 = level 1, offset 0 gives
                // 1 + 24/8 = level 4; each later set goes one higher, up to 10.
                const int level = std::min(10, 1 + (offset + 24) / 8 + s);
                const bool last = now && s + 1 == sets;
                // On today's last set, pupils whose index is not a multiple of 3 are still
                // working: their set has 3 to 6 problems and no ending line.
                const bool working = last && i % 3 != 0;
                auto more = set(level, clockAt, pupil, working ? 3 + static_cast<int>(i % 4) : 8, !working, random);
                lines.insert(lines.end(), more.begin(), more.end());
                clockAt += now ? 150 : 240;
            }
            // The file name is the pupil's name, month, day, hour and minute of the start, e.g.
            // "あおい_0620_0950.REC".
            const QString name =
                QString::fromStdString(pupil.name) + QStringLiteral("_%1%2_%3%4.REC")
                                                         .arg(date.month(), 2, 10, QLatin1Char('0'))
                                                         .arg(date.day(), 2, 10, QLatin1Char('0'))
                                                         .arg(start / 3600, 2, 10, QLatin1Char('0'))
                                                         .arg(start / 60 % 60, 2, 10, QLatin1Char('0'));
            // Today's files are modified at 9:58, before the fixed clock of 10:00; earlier days'
            // files at 10:30.
            write(classFolder + QLatin1Char('/') + name, lines, QDateTime(date, now ? QTime(9, 58) : QTime(10, 30)));
        }
    }

    SummaryWindow window;
    // The fixed clock at 10:00 on the made-up day makes periods and the current lesson follow that
    // day, not the real date.
    window.watcher().setClock([today] { return QDateTime(today, QTime(10, 0)); });
    window.show();
    window.openFolder(dir.path());
    if (!QTest::qWaitFor([&] { return !window.watcher().reading(); }, 20000)) return 1;
    auto *classes = fixture::part<QTreeView>(window, "classes");
    auto *tabs = fixture::part<QTabWidget>(window, "tabs");
    auto *sets = fixture::part<QTreeView>(window, "sets");
    const auto select = [&](const QString &text) {
        fixture::clickRow(classes, text, Qt::MatchStartsWith);
        // The short wait lets the window redraw for the choice before it is grabbed.
        QTest::qWait(200);
    };
    select(QStringLiteral("5年1組"));
    bool ok = window.grab().save(QDir(out).filePath(QStringLiteral("summary-lesson.png")));

    // Choosing all days starts another read, which is waited out before おと is chosen.
    fixture::part<QComboBox>(window, "period")->setCurrentIndex(PeriodChooser::kAllDays);
    if (!QTest::qWaitFor([&] { return !window.watcher().reading(); }, 20000)) return 1;
    select(QStringLiteral("おと"));
    // Waits for more than one row, so row 1 exists to be expanded.
    if (!QTest::qWaitFor([&] { return sets->model()->rowCount() > 1; }, 20000)) return 1;
    tabs->setCurrentWidget(sets);
    sets->setExpanded(sets->model()->index(1, 0), true);
    QTest::qWait(200);
    ok = window.grab().save(QDir(out).filePath(QStringLiteral("summary-pupil-sets.png"))) && ok;
    tabs->setCurrentWidget(fixture::part<QWidget>(window, "mistakes"));
    QTest::qWait(200);
    ok = window.grab().save(QDir(out).filePath(QStringLiteral("summary-pupil-mistakes.png"))) && ok;
    // ok is joined after each grab, so "saved" is printed only if all three saved.
    std::printf("%s\n", ok ? "saved" : "could not save");
    return ok ? 0 : 1;
}
