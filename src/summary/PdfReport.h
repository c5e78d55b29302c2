#pragma once

#include <QColor>
#include <QList>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

class QChart;

namespace mirutana::summary {

class ChartTextObject;

// A printable report laid out as a text document, which breaks its pages
// itself: titles, tables whose heading row comes again on a page they carry
// on to, and the window's charts. Landscape A4, so that a row of every
// figure fits the width with each cell whole.
class PdfReport {
public:
    struct Column {
        QString caption; // "\n" where it breaks; it breaks nowhere else
        Qt::Alignment alignment = Qt::AlignRight;
        bool wraps = false; // its cells may take more lines (a list of names or examples)
    };
    struct Row {
        QStringList cells;
        QColor background = {}; // striped when invalid
        bool bold = false;
    };

    explicit PdfReport(QPdfWriter &writer);
    ~PdfReport();

    // Begins a page with a title; the first call begins the first page.
    void startPage(const QString &title, const QString &subtitle);
    // A heading, on a new page if asked.
    void heading(const QString &text, bool newPage = false);
    void paragraph(const QString &text);
    void table(const QList<Column> &columns, const QList<Row> &rows);
    // Charts side by side across the page, `height` millimetres high (taken over).
    void charts(const QList<QChart *> &charts, double height);
    // Prints every page with its footer; false when the writer failed.
    bool finish();

    // The width of the page's text in millimetres.
    static constexpr double kTextWidth = 297 - 2 * 12;

private:
    qreal pixels(double millimetres) const;
    QTextCursor &endOfDocument();

    QPdfWriter &writer_;
    QTextDocument document_;
    ChartTextObject *charts_ = nullptr;
    QTextCursor cursor_;
    qreal unitsPerInch_ = 96; // of the document's layout
    qreal scale_ = 1;         // from the layout to the writer
    bool firstPage_ = true;
};

} // namespace mirutana::summary
