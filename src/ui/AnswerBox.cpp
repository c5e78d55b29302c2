#include "ui/AnswerBox.h"

#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace mirutana::ui {
namespace {

// A pasted or dropped text of several lines keeps its first line only, as
// a one-line box does: a line break in an answer would split its record
// line in two.
class FirstLineOnly final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override {
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input[i] == u'\r' || input[i] == u'\n') {
                input.truncate(i);
                position = std::min(position, static_cast<int>(i));
                break;
            }
        }
        return Acceptable;
    }
};

} // namespace

AnswerBox::AnswerBox(const QString &objectName, QWidget *parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    setValidator(new FirstLineOnly(this));
    // Focus by a click only: Tab never carries the keyboard into a band.
    setFocusPolicy(Qt::ClickFocus);
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

} // namespace mirutana::ui
