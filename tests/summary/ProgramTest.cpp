// The real mirutana-summary as a school's script runs it: exit codes,
// messages and the files it leaves, on small media of their own.
#include "summary/BigClass.h"
#include "summary/FixtureFolder.h"
#include "summary/NearlyFullMedium.h"
#include "summary/PupilSetReader.h"
#include "summary/RecordFolderScanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#ifdef __linux__
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace mirutana::summary {
namespace {

using fixture::contents;

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// Without any capability even root meets the files' permissions, as a
// teacher's account does; the secure bits keep the program from getting them
// back as root at its start.
void dropCapabilities() {
#ifdef __linux__
    ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ::syscall(SYS_capset, &header, data);
#endif
}

ProgramRun runProgram(const QStringList &arguments, bool display = false, bool withoutRights = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (withoutRights) process.setChildProcessModifier(dropCapabilities);
    process.start(QStringLiteral(MIRUTANA_SUMMARY_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(SummaryProgram, TellsWrongArgumentsWithoutADisplay) {
    fixture::FixtureFolder folder;
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QStringLiteral("--cvs"), csv, folder.root()}, 2},
        {{QStringLiteral("--csv")}, 2},
        {{QStringLiteral("--csv"), csv, folder.root(), folder.root()}, 2},
        {{QStringLiteral("-x")}, 2},
        // No display for the window: told so, not Qt's abort.
        {{folder.root()}, 1},
    };
    for (const auto &c : cases) {
        const ProgramRun r = runProgram(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("使い方"))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(csv));
    // An export needs no display.
    const ProgramRun r =
        runProgram({QStringLiteral("--csv"), csv, QStringLiteral("--pdf"), out.filePath("a.pdf"), folder.root()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(contents(csv).startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(contents(out.filePath("a.pdf")).startsWith("%PDF"));
}

// The CSV's rows as lists of fields (no field here holds a comma).
QList<QStringList> csvRows(const QByteArray &csv) {
    QList<QStringList> rows;
    for (QString line : QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        line = line.mid(1, line.size() - 2);
        rows.append(line.split(QStringLiteral("\",\"")));
    }
    return rows;
}

// The figures a teacher reads, from a folder that holds what used to go
// wrong: a set of the same time on another day and of a namesake in another
// class, a shared copy folder beside the classes, a set left with the menu
// button, a file saved again as UTF-8, a name typed as a formula.
TEST(SummaryProgram, ExportsTheFiguresOfATrickyFolder) {
    QTemporaryDir dir;
    const auto set = [](const std::string &name, int problems, const std::string &start) {
        std::vector<std::string> lines{"ミルタナ '" + name + "'", "レベル01,'スタート','" + start + "'"};
        for (int i = 1; i <= problems; ++i)
            lines.push_back("'0." + std::to_string(i + 1) + " X 6 = ','x',○," + std::to_string(4 * i) + ",4'");
        lines.push_back("レベル01,'メニューへもどる','13:10:00'");
        return lines;
    };
    const auto write = [&](const QString &path, const std::vector<std::string> &lines, bool utf8 = false) {
        std::string bytes;
        if (utf8) {
            bytes = "\xEF\xBB\xBF";
            for (const auto &line : lines) bytes += line + "\r\n";
        } else {
            bytes = fixture::recordBytes(lines);
        }
        fixture::writeFile(QDir(dir.path()).filePath(path), bytes, fixture::evening(2024, 6, 13));
    };
    write(QStringLiteral("5年1組/さくら_0409_1306.REC"), set("さくら", 5, "13:06:00"));
    write(QStringLiteral("5年1組/さくら_0613_1306.REC"), set("さくら", 5, "13:06:00"));
    write(QStringLiteral("5年2組/さくら_0613_1306.REC"), set("さくら", 8, "13:06:00"));
    write(QStringLiteral("copy/さくら.dat"), set("さくら", 8, "13:06:00"));
    write(QStringLiteral("5年1組/ゆい_0613_1000.REC"), set("ゆい", 2, "10:01:00"), true);
    write(QStringLiteral("5年1組/=1+2_0613_1100.REC"), set("=1+2", 5, "11:01:00"));
    const QString csv = QDir(dir.path()).filePath(QStringLiteral("まとめ.csv"));
    const ProgramRun r = runProgram({QStringLiteral("--csv"), csv, dir.path()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    QStringList classes;
    QMap<QString, QStringList> levelOne; // "class/name" → its level-1 row
    for (const QStringList &row : csvRows(contents(csv)).mid(1)) {
        if (!classes.contains(row[0])) classes << row[0];
        if (row[2] == QStringLiteral("1")) levelOne[row[0] + QLatin1Char('/') + row[1]] = row;
    }
    EXPECT_EQ(classes, (QStringList{QStringLiteral("5年1組"), QStringLiteral("5年2組")})); // no class "copy"
    // Columns 3 and 4: sets finished and cut short; 5: problems.
    const auto figures = [&](const QString &key) { return levelOne.value(key).mid(3, 3); };
    EXPECT_EQ(figures(QStringLiteral("5年1組/さくら")), (QStringList{"2", "0", "10"}));
    EXPECT_EQ(figures(QStringLiteral("5年2組/さくら")), (QStringList{"1", "0", "8"}));
    EXPECT_EQ(figures(QStringLiteral("5年1組/ゆい")), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(figures(QStringLiteral("5年1組/'=1+2")), (QStringList{"1", "0", "5"}));
}

#ifdef __linux__

TEST(SummaryProgram, FailsLoudlyOnAFullMediumAndKeepsTheOlderFile) {
    fixture::BigClass big;
    fixture::FixtureFolder small;
    // A large report fails part-way; a small one fits in the writer's
    // buffer, so only its flush meets the full medium.
    const struct {
        QString folder;
        qint64 room;
    } cases[] = {{big.root(), 8192}, {small.root(), 0}};
    for (const auto &c : cases)
        for (const char *option : {"--csv", "--pdf"}) {
            SCOPED_TRACE(std::string(option) + " with room " + std::to_string(c.room));
            fixture::NearlyFullMedium medium;
            ASSERT_TRUE(medium.active()) << "no tmpfs could be mounted";
            const QString report = medium.olderReport(QStringLiteral("まとめ"), "the report of last week\r\n");
            medium.fill(c.room);
            const ProgramRun r = runProgram({QLatin1String(option), report, c.folder});
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(r.err.contains(QStringLiteral("書き出せませんでした"))) << r.err.toStdString();
            // The reason in the teacher's words, not the system's English.
            EXPECT_TRUE(r.err.contains(QStringLiteral("空きがありません"))) << r.err.toStdString();
            EXPECT_FALSE(r.out.contains("書き出しました"));
            EXPECT_EQ(contents(report), "the report of last week\r\n");
            // Nothing half-written left beside it.
            EXPECT_EQ(medium.files(), (QStringList{QStringLiteral("filler"), QStringLiteral("まとめ")}));
        }
}

TEST(SummaryProgram, WritesIntoADeviceAndNeverReplacesIt) {
    fixture::FixtureFolder folder;
    const ProgramRun full = runProgram({QStringLiteral("--csv"), QStringLiteral("/dev/full"), folder.root()});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.err.contains(QStringLiteral("/dev/full")));
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "/dev/full was replaced";

    const ProgramRun out = runProgram({QStringLiteral("--csv"), QStringLiteral("/dev/stdout"), folder.root()});
    EXPECT_EQ(out.status, 0) << out.err.toStdString();
    EXPECT_TRUE(out.out.startsWith("\xEF\xBB\xBF\"クラス\""));
    EXPECT_TRUE(out.out.endsWith("\r\n")); // the CSV alone: the messages go to stderr
    EXPECT_TRUE(out.err.contains(QStringLiteral("書き出しました")));

    QTemporaryDir dir;
    const ProgramRun toFolder = runProgram({QStringLiteral("--csv"), dir.path(), folder.root()});
    EXPECT_EQ(toFolder.status, 1);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

struct UnreadCase {
    const char *what;
    const char *path;   // what the program must name
    const char *reason; // and why
    std::function<void(const QString &root)> make;
};

void PrintTo(const UnreadCase &c, std::ostream *os) { *os << c.what; }

class UnreadableParts : public ::testing::TestWithParam<UnreadCase> {};

// What cannot be read is named on stderr and the exit code says the export
// lacks it; what can be read is still exported.
TEST_P(UnreadableParts, AreNamedAndTheExitCodeIsNotZero) {
    fixture::FixtureFolder folder;
    GetParam().make(folder.root());
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    const ProgramRun r = runProgram({QStringLiteral("--csv"), csv, folder.root()}, false, true);
    EXPECT_EQ(r.status, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().path))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().reason))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("一部のまとめ")) << r.out.toStdString();
    EXPECT_TRUE(contents(csv).contains("たろう"));
    // The CSV itself says it is partial.
    EXPECT_TRUE(contents(csv).contains("一部のまとめ"));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, UnreadableParts,
    ::testing::Values(
        UnreadCase{"a file without read rights", "5年1組/さくら_0615_0905.REC", "権限がありません",
                   [](const QString &root) {
                       QFile::setPermissions(QDir(root).filePath("5年1組/さくら_0615_0905.REC"),
                                             QFileDevice::Permissions{});
                   }},
        UnreadCase{"a folder without rights", "5年1組", "権限がありません",
                   [](const QString &root) {
                       QFile::setPermissions(QDir(root).filePath("5年1組"), QFileDevice::Permissions{});
                   }},
        UnreadCase{"a pipe named like a record file", "5年2組/pipe_0615_0905.REC", "ふつうのファイルではありません",
                   [](const QString &root) {
                       ::mkfifo(QDir(root).filePath("5年2組/pipe_0615_0905.REC").toLocal8Bit().constData(), 0644);
                   }},
        UnreadCase{"a link to a removed file", "5年2組/gone.dat", "リンク先のファイルがありません",
                   [](const QString &root) {
                       QFile::link(QDir(root).filePath("nowhere.dat"), QDir(root).filePath("5年2組/gone.dat"));
                   }},
        // Deeper than a path can name: made a step at a time.
        UnreadCase{"a folder whose path is 8 KB long", "5年1組/dddd", "名前（パス）が長すぎます",
                   [](const QString &root) {
                       int at = ::open(QFile::encodeName(QDir(root).filePath("5年1組")).constData(), O_DIRECTORY);
                       const std::string name(200, 'd');
                       for (int i = 0; i < 41 && at >= 0; ++i) {
                           ::mkdirat(at, name.c_str(), 0755);
                           const int next = ::openat(at, name.c_str(), O_DIRECTORY);
                           ::close(at);
                           at = next;
                       }
                       if (at >= 0) ::close(at);
                   }}));

// A zip made on Windows unpacks its names in Windows-31J bytes, which are no
// UTF-8: such a file is read, its pupil named by its header.
TEST(SummaryProgram, ReadsAFileWhoseNameIsNoUtf8) {
    fixture::FixtureFolder folder;
    const QByteArray classFolder = QFile::encodeName(folder.path(QStringLiteral("5年1組")));
    const QByteArray name = classFolder + "/\x82\xb7\x82\xb8_0615_0930.REC";
    const std::string bytes =
        fixture::recordBytes({"ミルタナ 'すず'", "レベル02,'スタート','09:31:00'", "'3.6 X 7 = ','25.2',○,12,12'",
                              "レベル01,'メニューへもどる','09:31:40'"});
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(file);
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    const ProgramRun r = runProgram({QStringLiteral("--csv"), csv, folder.root()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(contents(csv).contains("\"5年1組\",\"すず\",\"2\",\"0\",\"1\",\"1\",\"1\""))
        << contents(csv).toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(QStringLiteral("記録ファイル 7"))) << r.out.toStdString();
}

// The pupil's answers of such a file are read again for the window's list
// and the mistakes, in a folder so named too.
TEST(SummaryProgram, ReadsTheAnswersAgainOfAFileWhoseNameIsNoUtf8) {
    for (const QByteArray &classFolder : {QByteArray("5\x94"
                                                     "N1\x91"
                                                     "g"),
                                          QByteArray("5-1")}) {
        SCOPED_TRACE(classFolder.toStdString());
        fixture::FixtureFolder folder;
        const QByteArray root = QFile::encodeName(folder.root());
        ASSERT_EQ(::mkdir((root + '/' + classFolder).constData(), 0755), 0);
        const QByteArray name = root + '/' + classFolder + "/\x82\xb7\x82\xb8_0615_0930.REC";
        const std::string bytes =
            fixture::recordBytes({"ミルタナ 'すず'", "レベル02,'スタート','09:31:00'", "'3.6 X 7 = ','2.52',×,5,5'",
                                  "'3.6 X 7 = ','25.2',○,12,12'", "レベル01,'メニューへもどる','09:31:40'"});
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(file);

        RecordFolderScanner scanner;
        const figures::Summary summary = scanner.scan(folder.root());
        const auto pupil = std::find_if(summary.pupils.begin(), summary.pupils.end(),
                                        [](const figures::PupilSummary &p) { return p.name == "すず"; });
        ASSERT_NE(pupil, summary.pupils.end());
        ASSERT_EQ(pupil->sets().size(), 1u);
        const PupilSetReader::Page page = PupilSetReader::readPage(folder.root(), *pupil, 0, 10);
        EXPECT_TRUE(page.unread.isEmpty()) << page.unread.join(u',').toStdString();
        ASSERT_EQ(page.sets.size(), 1u);
        ASSERT_TRUE(page.sets[0].found);
        ASSERT_EQ(page.sets[0].problems.size(), 1u);
        ASSERT_EQ(page.sets[0].problems[0].attempts.size(), 2u);
        EXPECT_EQ(page.sets[0].problems[0].attempts[0].typed, "2.52");
        EXPECT_EQ(PupilSetReader::readMistakes(folder.root(), *pupil).digest.total(), 1);
    }
}

#endif

} // namespace
} // namespace mirutana::summary
