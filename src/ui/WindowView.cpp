#include "ui/WindowView.h"

#include "look/DrillLettering.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/DrillScale.h"
#include "ui/FontCatalog.h"
#include "ui/MainWindow.h"
#include "ui/RecordViewer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace mirutana::ui {

namespace {

// "はい(&Y)": the caption, and its key as Qt's shortcut.
QString buttonCaption(const look::MessageButton &button) {
    const QString text = QString::fromUtf8(button.text);
    return button.key == 0 ? text : QString("%1(&%2)").arg(text, QChar(button.key));
}

} // namespace

void WindowView::showPanel(drill::BandNumber band, Panel panel, bool shown) {
    window_.bandPanel(band).showPanel(panel, shown);
}

void WindowView::showWorkControls(drill::BandNumber band, bool shown) {
    window_.bandPanel(band).showWorkControls(shown);
}

std::string WindowView::pupilName(drill::BandNumber band) const {
    return window_.bandPanel(band).pupilName().toStdString();
}

int WindowView::chosenSetSize(drill::BandNumber band) const { return window_.bandPanel(band).chosenSetSize(); }

void WindowView::focusNameBox(drill::BandNumber band) { window_.bandPanel(band).focusNameBox(); }

void WindowView::showProblemCard(drill::BandNumber band, const drill::ProblemCard &card) {
    window_.bandPanel(band).showProblemCard(card);
}

void WindowView::showMark(drill::BandNumber band, drill::Verdict verdict) { window_.bandPanel(band).showMark(verdict); }

void WindowView::hideMark(drill::BandNumber band) { window_.bandPanel(band).hideMark(); }

std::string WindowView::answerText(drill::BandNumber band) const {
    return window_.bandPanel(band).answerBox()->text().toStdString();
}

void WindowView::setAnswerText(drill::BandNumber band, const std::string &utf8) {
    window_.bandPanel(band).answerBox()->setText(QString::fromStdString(utf8));
}

void WindowView::highlightAnswerBox(drill::BandNumber band) { window_.bandPanel(band).highlightAnswerBox(); }

void WindowView::setEndBannerCaption(drill::BandNumber band, const std::string &utf8) {
    window_.bandPanel(band).setEndBannerCaption(QString::fromStdString(utf8));
}

QString WindowView::messageText(const std::string &utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

drill::DrillView::Reply WindowView::showMessage(const std::string &utf8, Buttons buttons) {
    QMessageBox box(&window_);
    box.setWindowTitle(QString::fromUtf8(look::kMessageTitle));
    box.setWindowModality(Qt::ApplicationModal);
    // The window's own large font would not suit a message box.
    // Its text grows with the drill, so that it reads as well on a large
    // screen.
    box.setFont(DrillScale::scaled(FontCatalog::font(look::kMessageLettering), window_.scale()));
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(utf8));
    if (buttons == Buttons::Ok) {
        box.setIcon(QMessageBox::Information);
        box.addButton(buttonCaption(look::kMessageButtons.ok), QMessageBox::AcceptRole);
        box.exec();
        return Reply::Ok;
    }
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(buttonCaption(look::kMessageButtons.yes), QMessageBox::YesRole);
    QPushButton *no = box.addButton(buttonCaption(look::kMessageButtons.no), QMessageBox::NoRole);
    // Return is how pupils check: a Return meant for a check, or Esc, must
    // never end the lesson for everyone.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Reply::Yes : Reply::No;
}

void WindowView::beep() {
    if (beep_) beep_();
}

void WindowView::openRecordViewer() {
    // Made at its first opening and then owned by the main window: many
    // lessons never open it, and made at start-up it would cost the start a
    // text box, a list and two more fonts.
    auto *viewer = window_.findChild<RecordViewer *>(QString(), Qt::FindDirectChildrenOnly);
    if (viewer == nullptr) viewer = new RecordViewer(files_, &window_);
    viewer->showRecords();
}

void WindowView::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace mirutana::ui
