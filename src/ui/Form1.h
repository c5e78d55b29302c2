#pragma once

#include "platform/MainScreen.h"
#include "ui/BandWidgets.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace mirutana {

class CanvasWidget;
class ColorButton;
class PictureBox;
class WidgetScreen;

// The main window: the row of global buttons and the three learner bands on
// the canvas. Every click is passed on with the member index of the control
// group it belongs to (for the digit keys the member 0..29).
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBands = 3;
    static constexpr QSize kOuterSize{1024, 740};
    static inline const QColor kBackground{192, 255, 192};

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The load of the window: its size and place, the start-up of the drill,
    // then the canvas and the four panels of every band put in their places.
    void setStartUp(std::function<void()> startUp) { startUp_ = std::move(startUp); }
    void Form_Load();

    // "終わる" and "学習記録を見る": what they do is plugged in from outside;
    // without it a click does nothing.
    void setQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }
    void setRecordViewerHandler(std::function<void()> handler) { recordViewer_ = std::move(handler); }
    virtual void Command8_Click();
    virtual void Command20_Click();

    CanvasWidget &canvas() { return *canvas_; }
    // Band 1..3.
    const BandWidgets &band(int band) const { return bands_.at(band - 1); }
    MainScreen &screen();

    QLabel *label1() const { return label1_; }
    ColorButton *command8() const { return command8_; }
    ColorButton *command20() const { return command20_; }

    // The digit keys of all three bands form one group of thirty members:
    // band 1 holds members 0..9 with digit = member, band 2 members 10..19
    // with digit = 19 − member, band 3 members 20..29 with digit = 29 − member.
    static int digitMember(int band, int digit);
    static int bandOfDigitMember(int member);
    static int digitOfMember(int member);

signals:
    void command19Clicked(int index);
    void levelClicked(int level, int index);
    void command18Clicked(int index);
    void command2Clicked(int index);
    void command10Clicked(int index);
    void command6Clicked(int member);
    void command11Clicked(int index);
    void command7Clicked(int index);
    void text1Clicked(int index);
    void picture8Clicked(int index);
    void command5Clicked(int index);
    void command21Clicked(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildGlobalControls();
    void buildBand(int index);
    void buildWorkControls(int index, BandWidgets &w);
    void buildLevelMenu(int index, BandWidgets &w);
    void buildSignIn(int index, BandWidgets &w);
    void buildPerfectBanner(int index, BandWidgets &w);
    void buildEndBanner(int index, BandWidgets &w);
    // Keeps the outer size, frame included, at 1024 × 740 once the window
    // manager has told the frame's size.
    void fitOuterSize();

    CanvasWidget *canvas_ = nullptr;
    std::array<PictureBox *, 3> pictures_{}; // Picture2 .. Picture4
    QLabel *label1_ = nullptr;
    ColorButton *command20_ = nullptr;
    ColorButton *command8_ = nullptr;
    std::array<BandWidgets, kBands> bands_;
    std::unique_ptr<WidgetScreen> screen_;
    std::function<void()> startUp_;
    std::function<void()> quit_;
    std::function<void()> recordViewer_;
    bool placed_ = false;
};

} // namespace mirutana
