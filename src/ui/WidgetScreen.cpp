/*
 * Carries the drill's screen calls to Form1's controls. Almost every call looks up the band's
 * BandWidgets through form_.band(band) and works one or more of its controls, so the band number
 * picks which copy of the controls is touched. The exceptions are canvas(), which hands on the
 * form's canvas, and the program-wide calls: showMessage opens an application-modal box over the
 * whole form, beep plays the shared BeepSound, and pauseStep paints between the drill's steps
 * without taking pupils' input.
 */
#include "ui/WidgetScreen.h"

#include "ui/AnswerBox.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/FontCatalog.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

namespace mirutana {

Canvas &WidgetScreen::canvas() { return form_.canvas(); }

// Maps the panel to the matching picture box in that band's widgets.
void WidgetScreen::setPanelVisible(int band, Panel panel, bool visible) {
    const BandWidgets &w = form_.band(band);
    PictureBox *box = nullptr;
    switch (panel) {
    case Panel::SignIn:
        box = w.signIn;
        break;
    case Panel::LevelMenu:
        box = w.levelMenu;
        break;
    case Panel::EndBanner:
        box = w.endBanner;
        break;
    case Panel::PerfectBanner:
        box = w.perfectBanner;
        break;
    }
    // Showing never raises a panel: it keeps its place in the band's stack.
    box->setVisible(visible);
}

// The keypad, answer box, check button and previous-answer control are shown or hidden together.
void WidgetScreen::setWorkControlsVisible(int band, bool visible) {
    const BandWidgets &w = form_.band(band);
    w.keypad->setVisible(visible);
    w.answerBox->setVisible(visible);
    w.checkButton->setVisible(visible);
    w.previousAnswer->setVisible(visible);
}

std::string WidgetScreen::nameText(int band) const { return form_.band(band).nameBox->text().toStdString(); }

// Options are matched to sizes by position and the first checked one wins, e.g. a checked second
// option gives 8; with none checked the result is 0.
int WidgetScreen::selectedSetSize(int band) const {
    static constexpr int kSizes[] = {5, 8, 10};
    const auto &options = form_.band(band).setSizeOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return kSizes[i];
    return 0;
}

void WidgetScreen::focusNameBox(int band) { form_.band(band).nameBox->setFocus(Qt::OtherFocusReason); }

std::string WidgetScreen::answerText(int band) const { return form_.band(band).answerBox->text().toStdString(); }

void WidgetScreen::setAnswerText(int band, const std::string &utf8) {
    form_.band(band).answerBox->setText(QString::fromStdString(utf8));
}

// The Base role is the text box's background; editing a copy of the box's palette keeps its other
// colours.
void WidgetScreen::setAnswerBackground(int band, Rgb color) {
    AnswerBox *box = form_.band(band).answerBox;
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(color.red, color.green, color.blue));
    box->setPalette(palette);
}

void WidgetScreen::moveAnswerBox(int band, int left, int top) { form_.band(band).answerBox->move(left, top); }

void WidgetScreen::setBannerCaption(int band, const std::string &utf8) {
    QLabel *label = form_.band(band).caption;
    label->setText(QString::fromStdString(utf8));
    // Resizes the label to fit the new caption.
    label->adjustSize();
}

QString WidgetScreen::messageText(const std::string &utf8) {
    QString text = QString::fromStdString(utf8);
    // CR LF must go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", two breaks
    // instead of one.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

MainScreen::Reply WidgetScreen::showMessage(const std::string &utf8, Buttons buttons) {
    QMessageBox box(&form_);
    box.setWindowTitle("ミルタナ");
    box.setWindowModality(Qt::ApplicationModal);
    // The window's own large font would not suit a message box.
    box.setFont(FontCatalog::font(FontCatalog::Face::PGothic, 12, false));
    // Plain text, so a message is never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(utf8));
    if (buttons == Buttons::Ok) {
        box.setIcon(QMessageBox::Information);
        box.addButton("OK", QMessageBox::AcceptRole);
        // exec blocks until the box is closed; an OK box always answers Ok.
        box.exec();
        return Reply::Ok;
    }
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton("はい(&Y)", QMessageBox::YesRole);
    QPushButton *no = box.addButton("いいえ(&N)", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Yes only when the yes button was clicked; Esc, which answers no, gives No, while Return
    // picks the default yes.
    return box.clickedButton() == yes ? Reply::Yes : Reply::No;
}

void WidgetScreen::beep() { beep_.play(); }

void WidgetScreen::pauseStep() {
    // Paint what was drawn, but leave the pupils' clicks and keys queued:
    // they are handled in order once the pause is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Holds the thread 15 ms so each drawn step stays on screen a moment.
    QThread::msleep(15);
}

} // namespace mirutana
