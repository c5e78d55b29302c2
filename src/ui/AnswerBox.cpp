#include "ui/AnswerBox.h"

#include <QMouseEvent>

namespace mirutana {

AnswerBox::AnswerBox(const QString &objectName, QWidget *parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

} // namespace mirutana
