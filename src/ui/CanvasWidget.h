#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace mirutana {

// The main window's drawing surface (Picture1). Everything drawn goes into
// a backing image that keeps it until it is drawn over; painting copies the
// changed part of the image to the screen. The image (some 3 MB) is made at
// the first drawing: until a pupil starts a level the canvas shows only its
// background colour.
class CanvasWidget final : public QWidget, public Canvas {
    Q_OBJECT
public:
    static constexpr QSize kSize{1009, 713};
    static inline const QColor kBackground{255, 255, 192};

    explicit CanvasWidget(QWidget *parent = nullptr);

    void setPenColor(Rgb color) override;
    void setFillColor(Rgb color) override;
    void setFillStyle(FillStyle style) override;
    void setTextPosition(int x, int y) override;
    void drawText(const std::string &utf8) override;
    int textWidth(const std::string &utf8) const override;
    void fillRect(int x1, int y1, int x2, int y2, Rgb color) override;
    void roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) override;
    void refresh() override;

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
