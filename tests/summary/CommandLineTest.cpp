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
    const Outcome r = run({QStringLiteral("--csv"), csv, QStringLiteral("--pdf=") + pdf, folder.root()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    const QByteArray bytes = contents(csv);
    RecordFolderScanner scanner;
    const std::string expected = SummaryCsvWriter::write(scanner.scan(folder.root()));
    EXPECT_EQ(bytes.toStdString(), expected);
    // A row worked out by hand: the name with its apostrophe and comma, the
    // level cut short with its × and its decimal-point errors.
    EXPECT_TRUE(bytes.contains("\"5年1組\",\"o'neil, j\",\"4\",\"0\",\"1\",\"2\",\"1\",\"0\",\"1\",\"50.0\",\"0.0\","
                               "\"50.0\",\"13\",\"2\",\"1\",\"2024/06/16\"" +
                               QByteArray(",\"\"").repeated(13) + "\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 8 + 6); // the headings, a row per pupil and level, one per pupil

    // A page per class (3) and per pupil (6).
    const QByteArray report = contents(pdf);
    ASSERT_TRUE(report.startsWith("%PDF"));
    EXPECT_EQ(report.count("/Type /Page\n") + report.count("/Type /Page\r") + report.count("/Type /Page/") +
                  report.count("/Type /Page "),
              9);
}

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
    };
    for (const auto &c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(run({QStringLiteral("--help")}).status, 0);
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
    EXPECT_TRUE(parse({QStringLiteral("--csv=a.csv"), QStringLiteral("folder")}).exportsOnly());
    EXPECT_TRUE(parse({QStringLiteral("--pdf"), QStringLiteral("a.pdf"), QStringLiteral("folder")}).exportsOnly());
    EXPECT_FALSE(parse({QStringLiteral("folder")}).exportsOnly());
    EXPECT_EQ(parse({QStringLiteral("--csv"), QStringLiteral("a.csv"), QStringLiteral("folder")}).folder,
              QStringLiteral("folder"));
}

} // namespace
} // namespace mirutana::summary
