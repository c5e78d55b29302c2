/*
 * Checks how RecordFolderScanner, PupilSetReader and SummaryCommandLine read hand-in zips built
 * with the fixture's zip writer. The first test lays out four device folders, each holding a zip
 * of the same name, and expects several results: one merged class list, the longer of two versions
 * of a record kept and counted once, and the counts of zips, files and classless files. It also
 * expects that a class name set on the scanner or given with --class moves only the export whose
 * entry paths have no class folder. The second test feeds scanZips one damaged or odd zip at a
 * time and compares the pupils read with the files reported unread.
 */
#include "summary/HandInZip.h"
#include "summary/FixtureFolder.h"
#include "summary/PupilSetReader.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryCommandLine.h"

#include <gtest/gtest.h>

#include <QDir>

namespace mirutana::summary {
namespace {

using namespace fixture;

// A record's text: a header naming the pupil, a level 3 start line, then one answer marked ○ per
// problem, with lines ended by CR LF.
std::string record(const std::string &pupil, int problems = 1) {
    std::string text = "ミルタナ '" + pupil + "'\r\nレベル03,'スタート','09:05:00'\r\n";
    for (int i = 0; i < problems; ++i) text += "'0.4 X 3 = ','1.2',○,5,5'\r\n";
    return text;
}

// Pupils come as class/name in the summary's own order, so the comparisons check order as well.
std::vector<std::string> pupilsOf(const figures::Summary &summary) {
    std::vector<std::string> names;
    for (const auto &pupil : summary.pupils) names.push_back(pupil.className + "/" + pupil.name);
    return names;
}

// A folder of hand-ins, as a teacher gathers them: each device's zip in a
// folder of its own under one name, one device twice (its records grown
// meanwhile), and a device's export of records alone, whose class is the
// batch's.
TEST(HandInZips, AFolderOfHandInsIsOneFolderOfTheirClassesEachFileOnce) {
    QTemporaryDir root;
    const QDateTime at = evening(2026, 6, 15);
    // Every zip has the same file name, so only its folder tells one hand-in from another.
    const auto handIn = [&](const QString &place, std::vector<ZipEntryBytes> entries) {
        QDir(root.path()).mkpath(place);
        writeBytes(root.filePath(place + "/5年1組.zip"), zipBytes(entries, at));
    };
    handIn("1", {storedEntry("5年1組/records/さくら_0615_0905.REC", record("さくら", 1))});
    // This has the same entry path as device 1's but three problems. The longer version should
    // stand, and the two copies count as one file.
    handIn("2", {storedEntry("5年1組/records/さくら_0615_0905.REC", record("さくら", 3))});
    handIn("3", {storedEntry("5年1組/records/けん_0615_0905.REC", record("けん")),
                 storedEntry("5年1組/copies/けん.dat", record("けん"))});
    // The path has no class folder. This is the file counted by withoutClass, and with no class
    // name set it takes 5年1組 from the zip's name.
    handIn("4", {storedEntry("records/ゆい_0615_0905.REC", record("ゆい"))});

    RecordFolderScanner scanner;
    const figures::Summary summary = scanner.scan(root.path());
    EXPECT_EQ(pupilsOf(summary), (std::vector<std::string>{"5年1組/けん", "5年1組/さくら", "5年1組/ゆい"}));
    ASSERT_TRUE(summary.handIns);
    // There are four zips and five entries, but only four files, because さくら's two versions of one
    // path count once.
    EXPECT_EQ(summary.handIns->zips, 4);
    EXPECT_EQ(summary.handIns->files, 4);
    EXPECT_EQ(summary.handIns->withoutClass, 1);
    EXPECT_TRUE(summary.complete());
    // The longest of さくら's versions stands: three problems, counted once.
    const figures::PupilSummary *sakura = summary.findPupil("5年1組", "さくら");
    EXPECT_EQ(sakura->levels[0].problems, 3);
    // The window reads her set again, with every answer, from the zip.
    const auto page = PupilSetReader::readPage(root.path(), *sakura, 0, 10);
    EXPECT_TRUE(page.unread.isEmpty());
    ASSERT_EQ(page.sets.size(), 1u);
    EXPECT_EQ(page.sets[0].problems.size(), 3u);

    // Named for the batch by the teacher, the export is of another class,
    // in the window as on the command line.
    scanner.setClassName(QStringLiteral("5年2組"));
    EXPECT_EQ(pupilsOf(scanner.scan(root.path())),
              (std::vector<std::string>{"5年1組/けん", "5年1組/さくら", "5年2組/ゆい"}));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const QString csv = root.filePath(QStringLiteral("まとめ.csv"));
    // Only zips 4 and 3 are passed, so --class applies to ゆい's export alone.
    EXPECT_EQ(SummaryCommandLine::run({QStringLiteral("mirutana-summary"), QStringLiteral("--csv"), csv,
                                       QStringLiteral("--class"), QStringLiteral("5年2組"),
                                       root.filePath("4/5年1組.zip"), root.filePath("3/5年1組.zip")},
                                      outStream, errStream),
              SummaryCommandLine::kDone);
    outStream.flush();
    // Two zips, three files (both of zip 3's entries and zip 4's one) and two pupils.
    EXPECT_TRUE(out.contains(QStringLiteral("zip 2 ・ そのファイル 3 ・ 児童 2人"))) << out.toStdString();
    EXPECT_TRUE(contents(csv).contains("\"5年2組\",\"ゆい\""));
}

TEST(HandInZips, ABombsEntryACutZipAndMixedNamesAreReadAsFarAsTheyGo) {
    const std::string sakura = "\x82\xb3\x82\xad\x82\xe7"; // さくら in Windows-31J
    const std::string twoEntries = zipBytes({storedEntry("5年1組/records/ゆい_0615_0905.REC", record("ゆい")),
                                             storedEntry("5年1組/records/たろう_0615_0905.REC", record("たろう"))},
                                            evening(2026, 6, 15));
    // Each case gives the zip's file name, its bytes, and the pupils and unread paths expected in
    // order. A bad entry is reported as the zip path plus the entry path, as for the bomb, whose
    // neighbour けん is still read. A zip that fails as a whole is reported by its file name alone,
    // keeping what came before the damage, as ゆい does in the cut zip. A Windows-31J name without
    // the UTF-8 mark still yields さくら.
    const struct {
        const char *name;
        std::string bytes;
        std::vector<std::string> pupils;
        std::vector<std::string> unread;
    } cases[] = {
        {"bomb.zip",
         zipBytes({zerosBomb("5年1組/records/ばくだん_0615_0905.REC"),
                   storedEntry("5年1組/records/けん_0615_0905.REC", record("けん"))},
                  evening(2026, 6, 15)),
         {"5年1組/けん"},
         {"bomb.zip/5年1組/records/ばくだん_0615_0905.REC"}},
        // cut inside the second entry's bytes
        {"cut.zip", twoEntries.substr(0, twoEntries.find("ミルタナ 'たろう'") + 10), {"5年1組/ゆい"}, {"cut.zip"}},
        {"mixed.zip",
         zipBytes({storedEntry("5年1組/records/" + sakura + "_0615_0905.REC", record("さくら"), false)},
                  evening(2026, 6, 15)),
         {"5年1組/さくら"},
         {}},
        {"notazip.zip", "this is no zip", {}, {"notazip.zip"}},
    };
    // Each case runs in a fresh folder and scanner, so it sees only its own zip.
    for (const auto &c : cases) {
        QTemporaryDir root;
        const QString zip = root.filePath(QString::fromUtf8(c.name));
        writeBytes(zip, c.bytes);
        RecordFolderScanner scanner;
        const figures::Summary summary = scanner.scanZips({zip});
        EXPECT_EQ(pupilsOf(summary), c.pupils) << c.name;
        std::vector<std::string> unread;
        // Only the paths are compared, in the order the summary lists them.
        for (const auto &file : summary.unreadFiles) unread.push_back(file.path);
        EXPECT_EQ(unread, c.unread) << c.name;
    }
}

} // namespace
} // namespace mirutana::summary
