#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "summary/ClassOfPupils.h"
#include "summary/FixtureFolder.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryPdfWriter.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace mirutana::summary {
namespace {

// The report as poppler reads it back: each page's words with their boxes.
struct Word {
    QString text;
    QRectF box;
};
struct PrintedReport {
    QList<QList<Word>> pages;

    // The page's text, words that touch joined (poppler parts a word where
    // kanji meet kana), others a blank apart.
    QString pageText(qsizetype page) const {
        // Line by line, left to right: poppler's own order may mix two rows.
        QList<Word> words = pages[page];
        std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return std::pair(qRound(a.box.top()), a.box.left()) < std::pair(qRound(b.box.top()), b.box.left());
        });
        QString text;
        const Word *last = nullptr;
        for (const Word &word : words) {
            const bool touches = last && std::abs(word.box.top() - last->box.top()) < 0.5 &&
                                 std::abs(word.box.left() - last->box.right()) < 0.5;
            if (last && !touches) text += QLatin1Char(' ');
            text += word.text;
            last = &word;
        }
        return text;
    }
};

PrintedReport printed(const QByteArray &pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(poppler.waitForFinished(120000)) << "pdftotext (poppler-utils) is needed";
    PrintedReport report;
    QXmlStreamReader xml(poppler.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) report.pages.append(QList<Word>{});
        if (xml.name() != QLatin1String("word")) continue;
        const auto at = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        report.pages.back().append(Word{xml.readElementText(), box});
    }
    return report;
}

// Two words drawn over each other: a caption spilling into a row, or labels
// set too close.
QStringList overlapping(const QList<Word> &words) {
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QRectF common = words[i].box.intersected(words[j].box);
            const double least =
                std::min(words[i].box.width() * words[i].box.height(), words[j].box.width() * words[j].box.height());
            if (!common.isEmpty() && common.width() * common.height() > 0.2 * least)
                found << words[i].text + QStringLiteral(" / ") + words[j].text;
        }
    return found;
}

TEST(SummaryPdf, PrintsAClassOfThirtyFiveAPupilAPageWithEveryCellWhole) {
    fixture::ClassOfPupils folder(35);
    RecordFolderScanner scanner;
    const figures::Summary summary = scanner.scan(folder.root());
    ASSERT_EQ(summary.pupils.size(), 35u);
    const QByteArray pdf = SummaryPdfWriter::render(summary, folder.root());
    if (qEnvironmentVariableIsSet("MIRUTANA_KEEP_PDF")) { // to look at its pages
        QFile kept(qEnvironmentVariable("MIRUTANA_KEEP_PDF"));
        if (kept.open(QIODevice::WriteOnly)) kept.write(pdf);
    }
    const PrintedReport report = printed(pdf);

    // The class, then a page for each pupil.
    ASSERT_LE(report.pages.size(), 40);
    ASSERT_GE(report.pages.size(), 36);
    const qsizetype firstPupilPage = report.pages.size() - 35;
    QString classPages;
    for (qsizetype p = 0; p < firstPupilPage; ++p) classPages += report.pageText(p);
    // Every caption line whole, in the heading rows.
    for (const figures::FigureColumn &column : figures::FigureColumns::all())
        for (const QString &line : QString::fromStdString(column.caption).split(QLatin1Char('\n')))
            EXPECT_TRUE(classPages.contains(line)) << line.toStdString();

    for (std::size_t i = 0; i < summary.pupils.size(); ++i) {
        const figures::PupilSummary &pupil = summary.pupils[i];
        const QString name = QString::fromStdString(pupil.name);
        // The class's row for the pupil: their levels and every figure.
        // on the class's first page, which holds its whole table.
        const QString levels = QStringLiteral("1,3〜10");
        EXPECT_TRUE(report.pageText(0).contains(name + QLatin1Char(' ') + levels)) << pupil.name;
        const QString pupilPage = report.pageText(firstPupilPage + static_cast<qsizetype>(i));
        EXPECT_TRUE(pupilPage.startsWith(name)) << pupil.name << " starts page " << firstPupilPage + i;
        for (int level = 0; level <= figures::PupilSummary::kLevels; ++level) {
            const figures::LevelFigures &f = pupil.levels[static_cast<std::size_t>(level)];
            if (!f.practiced()) continue;
            QStringList row{QString::fromStdString(figures::FigureText::level(level))};
            for (const figures::FigureColumn &column : figures::FigureColumns::all())
                row << QString::fromStdString(column.text(f));
            EXPECT_TRUE(pupilPage.contains(row.join(QLatin1Char(' ')))) << row.join(QLatin1Char(' ')).toStdString();
        }
        // The window's two charts on the same page, by their titles.
        EXPECT_TRUE(pupilPage.contains(QStringLiteral("レベルごとの ○△× の割合"))) << pupil.name;
        EXPECT_TRUE(pupilPage.contains(QStringLiteral("1回目で正解した割合の移り変わり"))) << pupil.name;
    }
    for (qsizetype p = 0; p < report.pages.size(); ++p)
        EXPECT_EQ(overlapping(report.pages[p]), QStringList{}) << "page " << p + 1;
}

} // namespace
} // namespace mirutana::summary
