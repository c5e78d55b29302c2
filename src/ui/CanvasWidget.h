#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace mirutana {

// The main window's drawing surface, the canvas. What is drawn stays until
// drawn over: everything drawn goes into
// a backing image that keeps it until it is drawn over; painting copies the
// changed part of the image to the screen. The image (some 3 MB) is made at
// the first drawing: until a pupil starts a level the canvas shows only its
// background colour.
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

    // The font of everything printed on the canvas. The controls lying on
    // the canvas keep the window's font.
    const QFont &drawingFont() const { return drawingFont_; }
    // What has been drawn, in device pixels.
    const QImage &image() const { return surface(); }
    // The colour of one canvas pixel as drawn.
    QColor pixel(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The backing image, made and filled with the background on first use.
    QImage &surface() const;
    void changed(const QRect &rect);

    QFont drawingFont_;
    mutable QImage image_;
    QColor pen_{Qt::black};
    QColor fill_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    QPoint textPosition_;
    QRegion dirty_;
};

} // namespace mirutana
