// The real mirutana-summary as a school's script runs it: exit codes,
// messages and the files it leaves, on small media of their own.
#include "summary/BigClass.h"
#include "summary/FixtureFolder.h"
#include "summary/NearlyFullMedium.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifdef __linux__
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

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

#ifdef __linux__

TEST(SummaryProgram, FailsLoudlyOnAFullMediumAndKeepsTheOlderFile) {
    fixture::BigClass folder;
    for (const char *option : {"--csv", "--pdf"}) {
        fixture::NearlyFullMedium medium;
        ASSERT_TRUE(medium.active()) << "no tmpfs could be mounted";
        const QString report = medium.path(QStringLiteral("まとめ"));
        {
            QFile older(report);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("the report of last week\r\n");
        }
        medium.fill(8192);
        const ProgramRun r = runProgram({QLatin1String(option), report, folder.root()});
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_TRUE(r.err.contains(QStringLiteral("書き出せませんでした"))) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("書き出しました")) << option;
        EXPECT_EQ(contents(report), "the report of last week\r\n") << option;
        // Nothing half-written left beside it.
        EXPECT_EQ(medium.files(), (QStringList{QStringLiteral("filler"), QStringLiteral("まとめ")})) << option;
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

    QTemporaryDir dir;
    const ProgramRun toFolder = runProgram({QStringLiteral("--csv"), dir.path(), folder.root()});
    EXPECT_EQ(toFolder.status, 1);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

struct UnreadCase {
    const char *what;
    const char *path; // what the program must name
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
    EXPECT_TRUE(r.out.contains("一部のまとめ")) << r.out.toStdString();
    EXPECT_TRUE(contents(csv).contains("たろう"));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, UnreadableParts,
    ::testing::Values(
        UnreadCase{"a file without read rights", "5年1組/さくら_0615_0905.REC",
                   [](const QString &root) {
                       QFile::setPermissions(QDir(root).filePath("5年1組/さくら_0615_0905.REC"),
                                             QFileDevice::Permissions{});
                   }},
        UnreadCase{"a folder without rights", "5年1組",
                   [](const QString &root) {
                       QFile::setPermissions(QDir(root).filePath("5年1組"), QFileDevice::Permissions{});
                   }},
        UnreadCase{"a pipe named like a record file", "5年2組/pipe_0615_0905.REC",
                   [](const QString &root) {
                       ::mkfifo(QDir(root).filePath("5年2組/pipe_0615_0905.REC").toLocal8Bit().constData(), 0644);
                   }},
        UnreadCase{"a link to a removed file", "5年2組/gone.dat", [](const QString &root) {
                       QFile::link(QDir(root).filePath("nowhere.dat"), QDir(root).filePath("5年2組/gone.dat"));
                   }}));

#endif

} // namespace
} // namespace mirutana::summary
