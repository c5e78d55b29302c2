#pragma once

#include <QGroupBox>

namespace mirutana::ui {

// The sign-in panel's "出題数" frame: a plain etched frame with its caption
// on the top edge, its lines and margins from the look (look/DrillLook.h) at the drill's
// scale. Enlarged, the round marks of its options grow with their captions.
class SetSizeFrame final : public QGroupBox {
    Q_OBJECT
public:
    explicit SetSizeFrame(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The frame's look at the scale of its window now.
    void restyle();
};

} // namespace mirutana::ui
