#include "summary/PdfReport.h"

#include "figures/FigureText.h"
#include "summary/SummaryPalette.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mirutana::summary {
namespace {

constexpr int kResolution = 300; // dots per inch

QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace

PdfReport::PdfReport(QPdfWriter &writer) : writer_(writer) {
    writer_.setPageSize(QPageSize(QPageSize::A4));
    writer_.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer_.setResolution(kResolution);
    writer_.setCreator(QStringLiteral("ミルタナ 学習記録のまとめ"));
    painter_.begin(&writer_);
    width_ = writer_.width();
    bottom_ = writer_.height() - pixels(8); // room for the footer
}

int PdfReport::pixels(double millimetres) const {
    return static_cast<int>(std::lround(millimetres * kResolution / 25.4));
}

void PdfReport::setFont(double points, bool bold) {
    QFont font;
    // The IPA fonts come with the program's install; any Japanese font will do.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans JP")});
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
}

void PdfReport::startPage(const QString &title, const QString &subtitle) {
    if (!firstPage_) writer_.newPage();
    firstPage_ = false;
    title_ = title;
    y_ = 0;
    setFont(18, true);
    painter_.setPen(SummaryPalette::heading());
    const int titleHeight = painter_.fontMetrics().height();
    painter_.drawText(QRect(left_, y_, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    y_ += titleHeight;
    setFont(9);
    painter_.setPen(Qt::darkGray);
    const int subtitleHeight = painter_.fontMetrics().height();
    painter_.drawText(QRect(left_, y_, width_, subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    y_ += subtitleHeight + pixels(1.5);
    painter_.fillRect(QRect(left_, y_, width_, pixels(0.6)), SummaryPalette::heading());
    y_ += pixels(4);
    // Footer
    painter_.drawText(QRect(left_, bottom_ + pixels(3), width_, subtitleHeight), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("ミルタナ 学習記録のまとめ"));
}

void PdfReport::ensureRoom(int height) {
    if (y_ + height > bottom_) breakPage();
}

void PdfReport::breakPage() {
    writer_.newPage();
    y_ = 0;
    setFont(10, true);
    painter_.setPen(SummaryPalette::heading());
    const int h = painter_.fontMetrics().height();
    painter_.drawText(QRect(left_, y_, width_, h), Qt::AlignLeft | Qt::AlignVCenter,
                      title_ + QStringLiteral("（つづき）"));
    y_ += h + pixels(3);
}

void PdfReport::heading(const QString &text) {
    setFont(12, true);
    const int h = painter_.fontMetrics().height();
    ensureRoom(h * 3);
    y_ += pixels(2);
    painter_.setPen(SummaryPalette::heading());
    painter_.drawText(QRect(left_, y_, width_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += h + pixels(1.5);
}

void PdfReport::paragraph(const QString &text) {
    setFont(9.5);
    painter_.setPen(Qt::black);
    const QRect bounds =
        painter_.fontMetrics().boundingRect(QRect(left_, 0, width_, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    ensureRoom(bounds.height());
    painter_.drawText(QRect(left_, y_, width_, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
    y_ += bounds.height() + pixels(2);
}

void PdfReport::table(const QList<Column> &columns, const QList<Row> &rows) {
    int totalWeight = 0;
    for (const Column &c : columns) totalWeight += c.weight;
    QList<int> xs{left_};
    for (const Column &c : columns) xs.append(xs.back() + width_ * c.weight / std::max(1, totalWeight));
    setFont(8.5);
    const int rowHeight = painter_.fontMetrics().height() * 3 / 2;
    const int padding = pixels(1.2);

    // Headings of narrow figure columns break into up to three lines.
    setFont(7, true);
    const int headerHeight = painter_.fontMetrics().height() * 3 + padding;
    setFont(8.5);
    const auto drawHeader = [&] {
        setFont(7, true);
        painter_.fillRect(QRect(left_, y_, width_, headerHeight), SummaryPalette::heading());
        painter_.setPen(Qt::white);
        for (qsizetype i = 0; i < columns.size(); ++i)
            painter_.drawText(QRect(xs[i] + padding, y_, xs[i + 1] - xs[i] - 2 * padding, headerHeight),
                              Qt::AlignVCenter | Qt::TextWordWrap | columns[i].alignment, columns[i].caption);
        y_ += headerHeight;
        setFont(8.5);
    };

    ensureRoom(headerHeight + rowHeight);
    drawHeader();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (y_ + rowHeight > bottom_) {
            breakPage();
            drawHeader();
        }
        const Row &row = rows[r];
        const QColor background = row.background.isValid() ? row.background
                                  : r % 2 == 1             ? SummaryPalette::stripe()
                                                           : QColor(Qt::white);
        painter_.fillRect(QRect(left_, y_, width_, rowHeight), background);
        painter_.setPen(Qt::black);
        for (qsizetype i = 0; i < columns.size() && i < row.cells.size(); ++i)
            painter_.drawText(
                QRect(xs[i] + padding, y_, xs[i + 1] - xs[i] - 2 * padding, rowHeight),
                Qt::AlignVCenter | columns[i].alignment,
                painter_.fontMetrics().elidedText(row.cells[i], Qt::ElideRight, xs[i + 1] - xs[i] - 2 * padding));
        y_ += rowHeight;
        painter_.fillRect(QRect(left_, y_ - pixels(0.15), width_, pixels(0.15)), SummaryPalette::rule());
    }
    y_ += pixels(3);
}

void PdfReport::levelBars(const std::array<LevelFigures, PupilSummary::kLevels + 1> &levels) {
    setFont(8.5);
    const int rowHeight = pixels(6.5);
    const int labelWidth = width_ * 14 / 100;
    const int barWidth = width_ * 56 / 100;
    const int textLeft = left_ + labelWidth + barWidth + pixels(3);
    // Legend
    ensureRoom(rowHeight * 2);
    int x = left_ + labelWidth;
    const std::array<std::pair<QString, QColor>, 3> legend{
        std::pair{QStringLiteral("○ 1回目で正解"), SummaryPalette::firstTry()},
        std::pair{QStringLiteral("△ 2回目以降で正解"), SummaryPalette::later()},
        std::pair{QStringLiteral("× 3回まちがい"), SummaryPalette::wrongThrice()}};
    for (const auto &[caption, colour] : legend) {
        painter_.fillRect(QRect(x, y_ + rowHeight / 4, rowHeight / 2, rowHeight / 2), colour);
        painter_.setPen(Qt::black);
        const int w = painter_.fontMetrics().horizontalAdvance(caption);
        painter_.drawText(QRect(x + rowHeight * 2 / 3, y_, w + pixels(1), rowHeight), Qt::AlignVCenter, caption);
        x += rowHeight * 2 / 3 + w + pixels(5);
    }
    y_ += rowHeight;
    for (int level = 1; level <= PupilSummary::kLevels; ++level) {
        const LevelFigures &f = levels[static_cast<std::size_t>(level)];
        if (!f.practiced()) continue;
        ensureRoom(rowHeight);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(left_, y_, labelWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                          qs(FigureText::level(level)));
        const QRect bar(left_ + labelWidth, y_ + pixels(1), barWidth, rowHeight - pixels(2));
        painter_.fillRect(bar, SummaryPalette::stripe());
        int bx = bar.left();
        for (const auto &[count, colour] :
             {std::pair{f.firstTry, SummaryPalette::firstTry()}, std::pair{f.later, SummaryPalette::later()},
              std::pair{f.wrongThrice, SummaryPalette::wrongThrice()}}) {
            const int w = f.problems == 0 ? 0 : bar.width() * count / f.problems;
            painter_.fillRect(QRect(bx, bar.top(), w, bar.height()), colour);
            bx += w;
        }
        const QString text = QStringLiteral("○%1%  %2問  %3セット")
                                 .arg(qs(f.problems ? FigureText::percent(f.firstTry, f.problems) : "—"))
                                 .arg(f.problems)
                                 .arg(f.sets());
        painter_.drawText(QRect(textLeft, y_, left_ + width_ - textLeft, rowHeight), Qt::AlignVCenter, text);
        y_ += rowHeight;
    }
    y_ += pixels(3);
}

void PdfReport::dayLine(const std::vector<DayFigures> &days) {
    if (days.empty()) {
        paragraph(QStringLiteral("まだ答えた問題がありません。"));
        return;
    }
    setFont(8);
    const int height = pixels(55);
    ensureRoom(height + pixels(8));
    const int axisWidth = painter_.fontMetrics().horizontalAdvance(QStringLiteral("100%")) + pixels(2);
    const QRect plot(left_ + axisWidth, y_ + pixels(2), width_ - axisWidth - pixels(4), height - pixels(10));
    // Grid at 0, 25, 50, 75 and 100 %.
    for (int p = 0; p <= 100; p += 25) {
        const int gy = plot.bottom() - plot.height() * p / 100;
        painter_.fillRect(QRect(plot.left(), gy, plot.width(), pixels(p % 50 == 0 ? 0.25 : 0.12)),
                          SummaryPalette::rule());
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRect(left_, gy - pixels(3), axisWidth - pixels(1.5), pixels(6)),
                          Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(p));
    }
    const auto n = static_cast<int>(days.size());
    const auto xOf = [&](int i) { return n == 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1); };
    const auto yOf = [&](double share) { return plot.bottom() - static_cast<int>(plot.height() * share); };
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        const QPointF point(xOf(i), yOf(days[static_cast<std::size_t>(i)].firstTryShare()));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(SummaryPalette::firstTry(), pixels(0.6)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setBrush(SummaryPalette::firstTry());
    for (int i = 0; i < n; ++i)
        painter_.drawEllipse(QPointF(xOf(i), yOf(days[static_cast<std::size_t>(i)].firstTryShare())), pixels(0.9),
                             pixels(0.9));
    painter_.restore();
    // Date labels, thinned out to about a dozen.
    painter_.setPen(Qt::darkGray);
    const int every = std::max(1, (n + 11) / 12);
    for (int i = 0; i < n; i += every)
        painter_.drawText(QRect(xOf(i) - pixels(8), plot.bottom() + pixels(1), pixels(16), pixels(5)), Qt::AlignCenter,
                          qs(FigureText::shortDate(days[static_cast<std::size_t>(i)].date)));
    y_ += height;
}

} // namespace mirutana::summary
