#pragma once

#include "drill/BandNumber.h"

#include <QWidget>

#include <array>

class QLabel;

namespace mirutana::ui {

class BandPanel;
class CanvasWidget;
class ColorButton;
class PictureBox;

// The main window: the heading and the two buttons for everyone, the
// children's pictures, and the canvas with the three band panels on it.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Size and place as the window loads.
    void place();
    // Full screen, or back to the window it was.
    void setFullScreen(bool on);
    // The drill's scale in this window: 1 at its own size.
    qreal scale() const { return scale_; }

    CanvasWidget &canvas() { return *canvas_; }
    BandPanel &bandPanel(drill::BandNumber band) const { return *bands_.at(static_cast<std::size_t>(band.index())); }
    QLabel *heading() const { return heading_; }
    ColorButton *recordViewerButton() const { return recordViewerButton_; }
    ColorButton *quitButton() const { return quitButton_; }

signals:
    void recordViewerPressed();
    void quitPressed();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Closed by its frame: the program ends with it, without a question.
    void closeEvent(QCloseEvent *event) override;

private:
    // Keeps the smallest outer size, frame included, once the window
    // manager has told the frame's size.
    void fitFrame();
    // The drill at the largest scale that fits the window, in its middle.
    void layOutDrill();

    CanvasWidget *canvas_ = nullptr;
    QLabel *heading_ = nullptr;
    ColorButton *recordViewerButton_ = nullptr;
    ColorButton *quitButton_ = nullptr;
    std::array<PictureBox *, 3> pictures_{};
    std::array<BandPanel *, drill::BandNumber::kCount> bands_{};
    bool placed_ = false;
    QSize frame_{-1, -1};
    qreal scale_ = 1.0;
};

} // namespace mirutana::ui
