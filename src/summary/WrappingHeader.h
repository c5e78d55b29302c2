#pragma once

#include <QHeaderView>

namespace mirutana::summary {

// Column captions that wrap onto more lines when their column is narrow,
// so that a table of many figures fits its width without scrolling. They
// break where the caption has a line break and between words, never inside
// a word.
class WrappingHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit WrappingHeader(QWidget *parent = nullptr);

    // Sizes the visible columns to fit `width`: each at least as wide as its
    // figures and its caption's widest word, the room left
    // shared out up to each caption's own width; then as high as the
    // captions need.
    void fit(int width);
    // The height the captions need at the present widths.
    int neededHeight() const;
    // The words of a caption's line, and its lines in `width` pixels.
    static QStringList words(const QString &line);
    static QStringList lines(const QString &caption, const QFontMetrics &metrics, int width);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QString caption(int logicalIndex) const;
    static constexpr int kPadding = 8;
};

} // namespace mirutana::summary
