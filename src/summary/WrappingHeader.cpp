#include "summary/WrappingHeader.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirutana::summary {

WrappingHeader::WrappingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(24);
}

QString WrappingHeader::caption(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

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
        int widest = 0;
        for (const QString &line : caption(c).split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int figures = view ? view->sizeHintForColumn(c) : 0;
        const int lowest = std::max(figures, (widest + 1) / 2 + kPadding);
        columns.push_back({c, lowest, std::max(lowest, widest + kPadding)});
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
    int height = metrics.height();
    for (int c = 0; c < count(); ++c) {
        if (isSectionHidden(c)) continue;
        const QRect room(0, 0, std::max(1, sectionSize(c) - kPadding), 1000);
        height =
            std::max(height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWrapAnywhere, caption(c)).height());
    }
    return height + 8;
}

void WrappingHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    // The frame and the sort mark by the style, the caption wrapped.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->save();
    painter->setFont(font());
    painter->drawText(rect.adjusted(kPadding / 2, 2, -kPadding / 2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere,
                      caption(logicalIndex));
    painter->restore();
}

} // namespace mirutana::summary
