#pragma once

#include "drill/BandNumber.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/MainWindow.h"

#include <QImage>

#include <cmath>

namespace mirutana::testing {

// What the canvas shows beneath the controls: its ground and the three
// bands' cards, without the controls that lie on them.
class CanvasPicture {
public:
    explicit CanvasPicture(ui::MainWindow &window) : scale_(window.scale()) {
        ui::CanvasWidget &canvas = window.canvas();
        image_ = QImage(canvas.size(), QImage::Format_RGB32);
        canvas.render(&image_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (const drill::BandNumber band : drill::BandNumber::all()) {
            ui::BandPanel &panel = window.bandPanel(band);
            panel.render(&image_, panel.pos(), QRegion(), {});
        }
    }

    const QImage &image() const { return image_; }
    // The colour of one logical canvas pixel as drawn (at its middle).
    QColor pixel(int x, int y) const {
        return image_.pixelColor(static_cast<int>((x + 0.5) * scale_), static_cast<int>((y + 0.5) * scale_));
    }

private:
    qreal scale_;
    QImage image_;
};

} // namespace mirutana::testing
