/*
 * Tests of the summary command line, driven through a helper that runs it with string-backed
 * streams and keeps its status and what it printed. The cases cover the CSV and PDF written for
 * the fixture folder, statuses 2 for wrong arguments and 1 for missing or unwritable paths, period
 * filters, over-long names, and a folder removed while it is read. Some tests call parse and then
 * run with their own options and scanner, so that they can fix "today" or hook the scanner between
 * listing and reading.
 */
#include "figures/SummaryCsvWriter.h"
#include "summary/FixtureFolder.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryCommandLine.h"

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

using fixture::contents;

struct Outcome {
    int status;
    QString out;
    QString err;
};

// The program name is prepended as the first argument, as a real command line has it. Both streams
// are flushed before returning, so that out and err hold everything that was written.
Outcome run(const QStringList &arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status =
        SummaryCommandLine::run(QStringList{QStringLiteral("mirutana-summary")} + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

TEST(SummaryCommandLine, ExportsCsvAndPdfOfAFolder) {
    fixture::FixtureFolder folder;
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("まとめ.csv"));
    const QString pdf = out.filePath(QStringLiteral("まとめ.pdf"));
    // Mixes the two option forms, "--csv value" and "--pdf=value", in one call, so both are parsed
    // in the same run.
    const Outcome r = run({QStringLiteral("--csv"), csv, QStringLiteral("--pdf=") + pdf, folder.root()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    const QByteArray bytes = contents(csv);
    RecordFolderScanner scanner;
    // The expected CSV comes from the writer on a fresh scan of the same folder. This checks that
    // the command line hands the scan to the writer unchanged; the hand-worked row below checks
    // the figures themselves.
    const std::string expected = figures::SummaryCsvWriter::write(scanner.scan(folder.root()));
    EXPECT_EQ(bytes.toStdString(), expected);
    // A row worked out by hand: the name with its apostrophe and comma, the
    // level cut short with its × and its decimal-point errors.
    EXPECT_TRUE(bytes.contains("\"5年1組\",\"o'neil, j\",\"4\",\"0\",\"1\",\"2\",\"1\",\"0\",\"1\",\"50.0\",\"0.0\","
                               "\"50.0\",\"13\",\"2\",\"1\",\"2024/06/16\"" +
                               QByteArray(",\"\"").repeated(13) + ",\"すべての日\",\"\"\r\n"));
    // 15 line ends in all: 1 heading line, 8 rows of one pupil at one level, and 6 rows of one
    // pupil's totals, one for each of the six pupils with records.
    EXPECT_EQ(bytes.count("\r\n"), 1 + 8 + 6); // the headings, a row per pupil and level, one per pupil

    // A page per class (3) and per pupil (6).
    const QByteArray report = contents(pdf);
    // Pages are counted as "/Type /Page" followed by a newline, CR, slash or space, so "/Type
    // /Pages" is not counted. 9 = 3 class pages (2024年度, 5年1組, 5年2組) plus 6 pupil pages.
    ASSERT_TRUE(report.startsWith("%PDF"));
    EXPECT_EQ(report.count("/Type /Page\n") + report.count("/Type /Page\r") + report.count("/Type /Page/") +
                  report.count("/Type /Page "),
              9);
}

// Status 2 covers an option without its value, no folder, an unknown option and two folders.
// Status 1 covers a folder or output folder that does not exist. A zip given alone, or beside a
// folder, is 2; a zip that does not exist is 1.
TEST(SummaryCommandLine, ReportsWrongArguments) {
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QStringLiteral("--csv")}, 2},
        {{QStringLiteral("--csv"), csv}, 2},
        {{QStringLiteral("--zip"), csv, out.path()}, 2},
        {{QStringLiteral("--csv"), csv, out.path(), out.path()}, 2},
        {{QStringLiteral("--csv"), csv, out.filePath(QStringLiteral("no-such-folder"))}, 1},
        {{QStringLiteral("--csv"), out.filePath(QStringLiteral("no-such-folder/a.csv")), out.path()}, 1},
        // zips: to export only, each there, not beside a folder
        {{out.filePath(QStringLiteral("a.zip"))}, 2},
        {{QStringLiteral("--csv"), csv, out.filePath(QStringLiteral("no-such.zip"))}, 1},
        {{QStringLiteral("--csv"), csv, out.path(), out.filePath(QStringLiteral("a.zip"))}, 2},
    };
    for (const auto &c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // Each refused call must also say why on the error stream.
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(run({QStringLiteral("--help")}).status, 0);
}

// A repeated option would leave all but its last value unheeded.
TEST(SummaryCommandLine, RefusesAnOptionGivenTwice) {
    fixture::FixtureFolder folder;
    QTemporaryDir out;
    const QString x = out.filePath(QStringLiteral("x.csv")), y = out.filePath(QStringLiteral("y.csv"));
    // "--pdf x" and "--pdf=y" count as the same option given twice. The checks below require that
    // neither output file is created, so the refusal comes before anything is written.
    const QStringList cases[] = {
        {QStringLiteral("--csv"), x, QStringLiteral("--csv"), y, folder.root()},
        {QStringLiteral("--pdf"), x, QStringLiteral("--pdf=") + y, folder.root()},
        {QStringLiteral("--csv"), x, QStringLiteral("--period"), QStringLiteral("week"), QStringLiteral("--period"),
         QStringLiteral("all"), folder.root()},
    };
    for (const auto &arguments : cases) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("一度だけ"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("使い方")));
        EXPECT_FALSE(QFileInfo::exists(x));
        EXPECT_FALSE(QFileInfo::exists(y));
    }
}

// The periods of the window's filter, counted from the day given.
TEST(SummaryCommandLine, ExportsThePeriodAsked) {
    // Today is fixed at 17 June 2024 below. "week" therefore runs 06/11 to 06/17, the seven days
    // ending today. Ranges accept "-" or "/" in dates and may leave either end open.
    fixture::FixtureFolder folder; // sets on 15, 16, 17, 18 and 19 June 2024
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    const struct {
        QString period;
        QStringList pupils; // as they come in the CSV
        QString shown;      // the period column
    } cases[] = {
        {QStringLiteral("today"), {QStringLiteral("たろう"), QStringLiteral("ゆい")}, QStringLiteral("2024/06/17")},
        {QStringLiteral("week"),
         {QStringLiteral("o'neil, j"), QStringLiteral("さくら"), QStringLiteral("たろう"), QStringLiteral("ゆい")},
         QStringLiteral("2024/06/11〜2024/06/17")},
        {QStringLiteral("2024-06-16..2024/06/18"),
         {QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("たろう"), QStringLiteral("ゆい")},
         QStringLiteral("2024/06/16〜2024/06/18")},
        {QStringLiteral("2024-06-18.."),
         {QStringLiteral("先生"), QStringLiteral("けん")},
         QStringLiteral("2024/06/18〜")},
        {QStringLiteral("..2024-06-15"), {QStringLiteral("さくら")}, QStringLiteral("〜2024/06/15")},
        {QStringLiteral("all"),
         {QStringLiteral("先生"), QStringLiteral("o'neil, j"), QStringLiteral("さくら"), QStringLiteral("けん"),
          QStringLiteral("たろう"), QStringLiteral("ゆい")},
         QStringLiteral("すべての日")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.period.toStdString());
        auto options = SummaryCommandLine::parse({QStringLiteral("mirutana-summary"), QStringLiteral("--csv"), csv,
                                                  QStringLiteral("--period"), c.period, folder.root()});
        ASSERT_TRUE(options.error.isEmpty()) << options.error.toStdString();
        options.today = QDate(2024, 6, 17);
        RecordFolderScanner scanner;
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        ASSERT_EQ(SummaryCommandLine::run(options, scanner, outStream, errStream), 0);
        QStringList pupils;
        // The CSV is split crudely on quotes after skipping the heading row. fields[3] is the
        // second quoted field, the pupil's name. Lines with fewer than four parts (such as the
        // empty tail after the last CRLF) and the "全レベル" total rows are skipped, so that only
        // per-level rows are checked against the period column.
        for (const QByteArray &row : contents(csv).split('\n').mid(1)) {
            const QList<QByteArray> fields = row.split('"');
            if (fields.size() < 4 || row.contains("全レベル")) continue;
            if (!pupils.contains(QString::fromUtf8(fields[3]))) pupils << QString::fromUtf8(fields[3]);
            EXPECT_TRUE(row.contains("\"" + c.shown.toUtf8() + "\"")) << row.toStdString();
        }
        EXPECT_EQ(pupils, c.pupils);
    }
    // Refused periods: an unknown word, 31 June (a date that does not exist), ".." with both ends
    // open, and a single date without "..".
    for (const QString &wrong : {QStringLiteral("month"), QStringLiteral("2024-06-31..2024-07-01"),
                                 QStringLiteral(".."), QStringLiteral("2024-06-01")}) {
        const Outcome r = run({QStringLiteral("--csv"), csv, QStringLiteral("--period"), wrong, folder.root()});
        EXPECT_EQ(r.status, 2) << wrong.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("期間がわかりません"))) << r.err.toStdString();
    }
}

// An 8 KB name is too long, which the teacher is told as such.
TEST(SummaryCommandLine, SaysWhenANameIsTooLong) {
    fixture::FixtureFolder folder;
    QTemporaryDir out;
    // A file name of 8000 characters. The second case below gives a folder path of 41 parts of 200
    // characters each, over 8200 characters in all.
    const QString longName = out.filePath(QString(8000, QLatin1Char('x')) + QStringLiteral(".csv"));
    const Outcome csv = run({QStringLiteral("--csv"), longName, folder.root()});
    EXPECT_EQ(csv.status, 1);
    EXPECT_TRUE(csv.err.contains(QStringLiteral("名前（パス）が長すぎます"))) << csv.err.toStdString();
    QStringList parts(41, QString(200, QLatin1Char('d')));
    const Outcome deep =
        run({QStringLiteral("--csv"), out.filePath(QStringLiteral("a.csv")), folder.path(parts.join('/'))});
    EXPECT_EQ(deep.status, 1);
    EXPECT_TRUE(deep.err.contains(QStringLiteral("名前（パス）が長すぎます"))) << deep.err.toStdString();
}

TEST(SummaryCommandLine, WritesNothingWhenTheFolderGoesWhileItIsRead) {
    fixture::FixtureFolder folder;
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("a.csv"));
    {
        QFile older(csv);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("last week");
    }
    RecordFolderScanner scanner;
    // The hook runs after the folder is listed and before its files are read. Removing the folder
    // there must make the run fail with status 1 and leave the earlier CSV's "last week"
    // untouched.
    scanner.setBetweenListingAndReading([&] { QDir(folder.root()).removeRecursively(); });
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    const auto options =
        SummaryCommandLine::parse({QStringLiteral("mirutana-summary"), QStringLiteral("--csv"), csv, folder.root()});
    EXPECT_EQ(SummaryCommandLine::run(options, scanner, outStream, errStream), 1);
    errStream.flush();
    EXPECT_TRUE(errText.contains(QStringLiteral("フォルダがなくなりました"))) << errText.toStdString();
    EXPECT_EQ(contents(csv), "last week");
}

TEST(SummaryCommandLine, TellsAnExportFromAWindow) {
    const auto parse = [](QStringList arguments) {
        return SummaryCommandLine::parse(QStringList{QStringLiteral("mirutana-summary")} + arguments);
    };
    // Giving --csv or --pdf, in either form, makes the run export only; a folder alone does not.
    // The folder stays a positional argument after the options.
    EXPECT_TRUE(parse({QStringLiteral("--csv=a.csv"), QStringLiteral("folder")}).exportsOnly());
    EXPECT_TRUE(parse({QStringLiteral("--pdf"), QStringLiteral("a.pdf"), QStringLiteral("folder")}).exportsOnly());
    EXPECT_FALSE(parse({QStringLiteral("folder")}).exportsOnly());
    EXPECT_EQ(parse({QStringLiteral("--csv"), QStringLiteral("a.csv"), QStringLiteral("folder")}).folder,
              QStringLiteral("folder"));
}

} // namespace
} // namespace mirutana::summary
