#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace mirutana {

// The main window's drawing surface, the canvas. What is drawn stays until
// drawn over: everything drawn goes into a backing image that keeps it;
// painting copies the changed part of the image to the screen. The image
// (some 3 MB at the drill's own size) is made at the first drawing: until a
// pupil starts a level the canvas shows only its background colour.
//
// Coordinates are the drill's logical ones; the image is made at the
// device size of the canvas's scale. The strokes still seen are kept, so
// that at a new scale they are drawn again, sharp, rather than stretched.
class CanvasWidget final : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Solid, Transparent };

    explicit CanvasWidget(QWidget *parent = nullptr);

    // Coordinates are canvas pixels, origin at the top-left corner.
    void setPenColor(const QColor &color);
    void setFillColor(const QColor &color);
    void setFillStyle(FillStyle style);
    void setTextPosition(QPoint at);
    // Glyphs only, in the canvas font and pen colour, top-left corner at the
    // text position.
    void drawText(const QString &text);
    int textWidth(const QString &text) const;
    // The rectangle with corners (x1, y1) and (x2, y2), edges included,
    // filled and outlined in one colour.
    void fillRect(int x1, int y1, int x2, int y2, const QColor &color);
    // Outline in the pen colour, filled with the fill colour when the fill
    // style is solid; right and bottom are exclusive.
    void roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    // Makes what was drawn visible now.
    void refresh();
    // Draws everything again at a scale of the drill's logical size.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }

    // The font of everything printed on the canvas. The controls lying on
    // the canvas keep the window's font.
    const QFont &drawingFont() const { return drawingFont_; }
    // What has been drawn, in device pixels.
    const QImage &image() const { return surface(); }
    // The colour of one logical canvas pixel as drawn (at its middle).
    QColor pixel(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Stroke {
        enum class Kind { Text, Fill, RoundRect } kind;
        QRect bounds; // logical
        QPoint at;    // a text's top-left corner
        QString text;
        QColor pen;
        QColor fill; // invalid: not filled
        int ellipseWidth = 0;
        int ellipseHeight = 0;
    };

    // The backing image, made and filled with the background on first use.
    QImage &surface() const;
    void draw(const Stroke &stroke);
    void paint(QPainter &painter, const Stroke &stroke) const;
    // Keeps a stroke, forgetting those it hides entirely.
    void keep(Stroke stroke);
    void changed(const QRect &logical);
    // The backing image made again at the scale and pixel density of now.
    void redraw();

    QFont drawingFont_;
    QFont scaledFont_;
    qreal scale_ = 1.0;
    std::vector<Stroke> strokes_;
    mutable QImage image_;
    QColor pen_{Qt::black};
    QColor fill_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    QPoint textPosition_;
    QRegion dirty_;
};

} // namespace mirutana
