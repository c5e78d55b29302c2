#pragma once

#include <QWidget>

namespace mirutana::ui {

// The main window's drawing surface, the canvas: the pale yellow ground
// that the controls for everyone, the children's pictures and the three
// bands lie on. Each band draws its own card (BandPanel).
class CanvasWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget *parent = nullptr);

    // The canvas at a scale of the drill's logical size.
    void setScale(qreal scale);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace mirutana::ui
