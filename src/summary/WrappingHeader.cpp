/*
 * A horizontal header that wraps Japanese captions onto several lines. words splits a caption
 * where a break is allowed, and lines packs those words greedily into a width. fit shares a given
 * width among the visible columns and sets the header's height from neededHeight. paintSection
 * draws the frame by the style and the caption in the same lines. neededHeight and paintSection
 * both wrap at the section width less kPadding, so the height matches the lines drawn.
 */
#include "summary/WrappingHeader.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace mirutana::summary {

WrappingHeader::WrappingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(24);
}

// E.g. "平均の点数(%)" gives "平均の", "点数", "(%)": a break after の, then one before the bracket. A の or で
// that would stand alone, or that ends the line, starts no break.
QStringList WrappingHeader::words(const QString &line) {
    // Japanese has no blanks between words: a caption may break after a
    // particle (の, で) and before a unit in brackets, never inside a word.
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if ((c == QLatin1Char('(') || c == QChar(0xFF08)) && !word.isEmpty()) {
            words << word;
            word.clear();
        }
        word += c;
        const bool last = i + 1 == line.size();
        const bool particle = c == QChar(0x306E) || c == QChar(0x3067); // の, で
        if (!last && particle && word.size() > 1) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

QStringList WrappingHeader::lines(const QString &caption, const QFontMetrics &metrics, int width) {
    QStringList lines;
    // Explicit newlines always break, and an empty part still yields an empty line.
    for (const QString &part : caption.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : words(part)) {
            // The first word of a line is never moved, so a word wider than width stays alone and
            // overflows.
            if (!line.isEmpty() && metrics.horizontalAdvance(line + word) > width) {
                lines << line;
                line.clear();
            }
            line += word;
        }
        lines << line;
    }
    return lines;
}

QString WrappingHeader::caption(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

// Each visible column gets at least its least width, the wider of its contents' hint and its
// widest word. At most it gets its natural width, with its caption unwrapped. Spare width is
// shared in proportion to what each column wants: with 60 spare and 120 wanted, a column wanting
// 40 gets 20. When everything fits, each column gets its natural width and the rest is left
// unused.
void WrappingHeader::fit(int width) {
    const auto *view = qobject_cast<const QAbstractItemView *>(parentWidget());
    const QFontMetrics metrics(font());
    struct Column {
        int index, least, natural;
    };
    std::vector<Column> columns;
    int least = 0;
    for (int c = 0; c < count(); ++c) {
        if (isSectionHidden(c)) continue;
        int widestWord = 0;
        int widestLine = 0;
        for (const QString &line : caption(c).split(QLatin1Char('\n'))) {
            widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
            for (const QString &word : words(line)) widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
        }
        const int figures = view ? view->sizeHintForColumn(c) : 0;
        const int lowest = std::max(figures, widestWord + kPadding);
        columns.push_back({c, lowest, std::max(lowest, widestLine + kPadding)});
        least += lowest;
    }
    int left = std::max(0, width - least);
    int wanted = 0;
    for (const Column &c : columns) wanted += c.natural - c.least;
    for (const Column &c : columns) {
        const int extra = wanted <= left || wanted == 0
                              ? c.natural - c.least
                              : static_cast<int>((c.natural - c.least) * double(left) / wanted);
        resizeSection(c.index, c.least + extra);
    }
    setFixedHeight(neededHeight());
}

int WrappingHeader::neededHeight() const {
    const QFontMetrics metrics(font());
    qsizetype most = 1;
    for (int c = 0; c < count(); ++c)
        if (!isSectionHidden(c)) most = std::max(most, lines(caption(c), metrics, sectionSize(c) - kPadding).size());
    // Most lines of any visible caption, at least one, times the line spacing, plus 8 pixels.
    return static_cast<int>(most) * metrics.lineSpacing() + 8;
}

void WrappingHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    // The frame and the sort mark by the style, the caption in its lines.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // The text is cleared so the style draws only the frame and the sort mark; the caption is
    // drawn after it in wrapped lines.
    option.text.clear();
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    // save and restore keep whatever the style sets on the painter from reaching the caption.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->save();
    painter->setFont(font());
    const QFontMetrics metrics(font());
    painter->drawText(rect.adjusted(kPadding / 2, 2, -kPadding / 2, -2), Qt::AlignCenter,
                      lines(caption(logicalIndex), metrics, rect.width() - kPadding).join(QLatin1Char('\n')));
    painter->restore();
}

} // namespace mirutana::summary
