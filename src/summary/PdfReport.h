#pragma once

#include "figures/LevelFigures.h"
#include "figures/PupilSummary.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <array>

namespace mirutana::summary {

// Lays out a printable report page by page: titles, tables that carry on
// over a page break with their headings, and simple charts drawn with the
// painter (no window needed).
class PdfReport {
public:
    struct Column {
        QString caption;
        int weight = 1; // share of the page width
        Qt::Alignment alignment = Qt::AlignRight;
    };
    struct Row {
        QStringList cells;
        QColor background = {}; // none when invalid
    };

    explicit PdfReport(QPdfWriter &writer);
    bool isActive() const { return painter_.isActive(); }
    bool finish() { return painter_.end(); }

    void startPage(const QString &title, const QString &subtitle);
    void heading(const QString &text);
    void paragraph(const QString &text);
    void table(const QList<Column> &columns, const QList<Row> &rows);
    // A stacked bar per level worked: ○, △ and × as shares of its problems.
    void levelBars(const std::array<LevelFigures, PupilSummary::kLevels + 1> &levels);
    // The first-try share day by day.
    void dayLine(const std::vector<DayFigures> &days);

private:
    int pixels(double millimetres) const;
    void ensureRoom(int height);
    void breakPage();
    void setFont(double points, bool bold = false);

    QPdfWriter &writer_;
    QPainter painter_;
    int left_ = 0;
    int width_ = 0;
    int bottom_ = 0;
    int y_ = 0;
    bool firstPage_ = true;
    QString title_;
};

} // namespace mirutana::summary
