#pragma once

#include <QLineEdit>

namespace mirutana::ui {

// A band's answer box. It takes plain ASCII digits from the
// keyboard even when the pupil's input method is in Japanese mode, so that
// a typed answer never turns full-width by accident; it reports clicks.
class AnswerBox final : public QLineEdit {
    Q_OBJECT
public:
    AnswerBox(const QString &objectName, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace mirutana::ui
