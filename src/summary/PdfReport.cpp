/*
 * Builds a landscape A4 report as a QTextDocument and prints it to a QPdfWriter. Every section is
 * appended through the one cursor, always at the end, in the order the methods are called. Layout
 * uses the document's own units, pixels at the screen font resolution, and scale_ converts them to
 * the writer's dots. The constructor opens an edit block that finish closes, so finish must come
 * last. Only then is the document laid out and painted page by page, with a footer in writer
 * units.
 */
#include "summary/PdfReport.h"

#include "figures/SummaryCaptions.h"
#include "summary/ChartTextObject.h"
#include "summary/SummaryPalette.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QFontInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>

#include <cmath>

namespace mirutana::summary {
namespace {

// finish reuses this value to place the footer in writer dots, so it must match the resolution set
// on the writer.
constexpr int kResolution = 300; // dots per inch
constexpr double kMargin = 12;   // millimetres
constexpr double kFooter = 6;    // millimetres under the text for the footer
constexpr double kBodyPoints = 7.5;

QFont reportFont(double points, bool bold = false) {
    QFont font;
    // The IPA fonts come with the program's install; any Japanese font will do.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans JP")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat textFormat(double points, QColor colour = Qt::black, bool bold = false) {
    QTextCharFormat format;
    format.setFont(reportFont(points, bold));
    format.setForeground(colour);
    return format;
}

// A caption's lines kept whole: a line break where the caption has one.
QString captionLines(const QString &caption) {
    // insertText would turn "\n" into a new block. A line separator breaks the line inside the
    // same block, which keeps the cell's alignment and non-breaking format.
    return QString(caption).replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

PdfReport::PdfReport(QPdfWriter &writer) : writer_(writer) {
    writer_.setPageSize(QPageSize(QPageSize::A4));
    writer_.setPageOrientation(QPageLayout::Landscape);
    writer_.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
    writer_.setResolution(kResolution);
    writer_.setCreator(figures::SummaryCaptions::title);
    // Laid out at the document's own resolution, and scaled to the writer's
    // when printed.
    QFont inch;
    inch.setPointSize(72);
    // The pixel size of a 72-point font is the number of layout units per inch. At 96, scale_ is
    // 300 / 96 = 3.125.
    unitsPerInch_ = QFontInfo(inch).pixelSize();
    scale_ = writer_.resolution() / unitsPerInch_;
    // The document's page is the writer's area expressed in layout units, with the footer's height
    // taken off so that text never runs into the footer strip.
    document_.setPageSize(QSizeF(writer_.width() / scale_, writer_.height() / scale_ - pixels(kFooter)));
    document_.setDocumentMargin(0);
    document_.setDefaultFont(reportFont(kBodyPoints));
    charts_ = new ChartTextObject(document_);
    // Laid out once, when printed, not at every insertion.
    cursor_ = QTextCursor(&document_);
    // Matched by endEditBlock in finish, before the page count is read.
    cursor_.beginEditBlock();
}

PdfReport::~PdfReport() = default;

qreal PdfReport::pixels(double millimetres) const { return millimetres * unitsPerInch_ / 25.4; }

QTextCursor &PdfReport::endOfDocument() {
    // Moving to the end before each insertion makes every call append, wherever the last insertion
    // left the cursor.
    cursor_.movePosition(QTextCursor::End);
    return cursor_;
}

void PdfReport::startPage(const QString &title, const QString &subtitle) {
    QTextCursor &cursor = endOfDocument();
    QTextBlockFormat block;
    // The first page reuses the document's existing empty block instead of inserting one, so page
    // one does not open with a blank line.
    if (!firstPage_) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(block);
    } else {
        cursor.setBlockFormat(block);
    }
    firstPage_ = false;
    cursor.insertText(title, textFormat(16, SummaryPalette::heading(), true));
    QTextBlockFormat under;
    under.setBottomMargin(pixels(2.5));
    cursor.insertBlock(under);
    cursor.insertText(subtitle, textFormat(8, Qt::darkGray));
}

void PdfReport::heading(const QString &text, bool newPage) {
    QTextCursor &cursor = endOfDocument();
    QTextBlockFormat block;
    if (newPage) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    block.setTopMargin(pixels(2));
    block.setBottomMargin(pixels(1));
    // A heading never ends a page alone.
    block.setNonBreakableLines(true);
    cursor.insertBlock(block);
    cursor.insertText(text, textFormat(10.5, SummaryPalette::heading(), true));
}

void PdfReport::paragraph(const QString &text) {
    QTextCursor &cursor = endOfDocument();
    QTextBlockFormat block;
    block.setBottomMargin(pixels(1));
    cursor.insertBlock(block);
    cursor.insertText(text, textFormat(8.5));
}

void PdfReport::table(const QList<Column> &columns, const QList<Row> &rows) {
    QTextCursor &cursor = endOfDocument();
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(pixels(0.3));
    format.setHeaderRowCount(1);
    format.setTopMargin(pixels(0.5));
    format.setBottomMargin(pixels(1.5));
    // One extra row holds the column captions. A header row count of 1 makes the table repeat that
    // row on each page it runs onto.
    QTextTable *table = cursor.insertTable(static_cast<int>(rows.size()) + 1, static_cast<int>(columns.size()), format);

    const auto fill = [&](int row, int column, const QString &text, const QTextCharFormat &chars, QColor background,
                          bool wraps) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCharFormat cellFormat = cell.format();
        cellFormat.setBackground(background);
        cell.setFormat(cellFormat);
        QTextCursor at = cell.firstCursorPosition();
        QTextBlockFormat block;
        // Each cell takes its column's horizontal alignment and is centred vertically.
        block.setAlignment(columns[column].alignment | Qt::AlignVCenter);
        // Figures and names stay on one line, whole.
        block.setNonBreakableLines(!wraps);
        at.setBlockFormat(block);
        at.insertText(text, chars);
    };
    const QTextCharFormat headerText = textFormat(7, Qt::white, true);
    for (int c = 0; c < columns.size(); ++c)
        fill(0, c, captionLines(columns[c].caption), headerText, SummaryPalette::heading(), false);
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows[r];
        // An explicit background wins. Otherwise the second, fourth and later even-numbered data
        // rows are striped, and r = 0 stays white.
        const QColor background = row.background.isValid() ? row.background
                                  : r % 2 == 1             ? SummaryPalette::stripe()
                                                           : QColor(Qt::white);
        const QTextCharFormat chars = textFormat(kBodyPoints, Qt::black, row.bold);
        for (int c = 0; c < columns.size(); ++c)
            fill(r + 1, c, row.cells.value(c), chars, background, columns[c].wraps);
    }
}

void PdfReport::charts(const QList<QChart *> &charts, double height) {
    QTextCursor &cursor = endOfDocument();
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setTopMargin(pixels(1));
    QTextTable *table = cursor.insertTable(1, static_cast<int>(charts.size()), format);
    // The page width less 1 mm is shared among the charts, and each share loses 1 mm more. For a
    // 1032-unit page and two charts, that is (1032 − 3.8) / 2 − 3.8 ≈ 510 units each.
    const qreal width = (document_.pageSize().width() - pixels(1)) / static_cast<qreal>(charts.size()) - pixels(1);
    for (int c = 0; c < charts.size(); ++c) {
        QTextCursor at = table->cellAt(0, c).firstCursorPosition();
        // Laid out as in a window of about this many pixels, then scaled.
        charts_->insert(at, charts[c], QSizeF(width, pixels(height)), 560);
    }
}

bool PdfReport::finish() {
    cursor_.endEditBlock();
    QPainter painter;
    if (!painter.begin(&writer_)) return false;
    const QSizeF page = document_.pageSize();
    const int pages = document_.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !writer_.newPage()) return false;
        painter.save();
        // Scaling comes first, so the translation is in layout units. Shifting up by p page
        // heights brings page p's slice of the continuous layout to the top of the sheet.
        painter.scale(scale_, scale_);
        painter.translate(0, -p * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        // Less a hair at the foot, where the next page's first line may bleed.
        context.clip = QRectF(0, p * page.height(), page.width(), page.height() - 1);
        painter.setClipRect(context.clip);
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
        // After restore the painter is back in writer dots. The footer fills the lower half of the
        // footer strip, 6 × 300 / 25.4 / 2 ≈ 35 dots high, aligned right at the bottom.
        painter.setFont(reportFont(7));
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, writer_.height() - kFooter * kResolution / 25.4 / 2, writer_.width(),
                                kFooter * kResolution / 25.4 / 2),
                         Qt::AlignRight | Qt::AlignBottom, figures::SummaryCaptions::title);
    }
    // A failure when closing the painter is reported as well.
    return painter.end();
}

} // namespace mirutana::summary
