#include "ui/RecordViewer.h"

#include "drill/RecordFileList.h"
#include "drill/RecordText.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/DrillScale.h"
#include "ui/FontCatalog.h"
#include "ui/LookQt.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

namespace mirutana::ui {

namespace {

using namespace look;

} // namespace

RecordViewer::RecordViewer(drill::FileSystem &files, QWidget *parent)
    : QDialog(parent), files_(files), recordText_(new QPlainTextEdit(this)), fileList_(new QListWidget(this)),
      backButton_(new QPushButton(QString::fromUtf8(kRecordViewerBackButton.text), this)) {
    // An ordinary window with the usual frame buttons, not a dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromUtf8(kRecordViewer.text));
    DrillScale::setFont(this, FontCatalog::font(kRecordViewer.lettering));

    recordText_->setObjectName(QStringLiteral("recordText"));
    DrillScale::setGeometry(recordText_, qt(kRecordTextPlace));
    DrillScale::setFont(recordText_, FontCatalog::font(kRecordTextLettering));
    recordText_->setReadOnly(true);
    recordText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    recordText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    fileList_->setObjectName(QStringLiteral("fileList"));
    DrillScale::setGeometry(fileList_, qt(kRecordListPlace));
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { showFile(item->text()); });
    // Enter on a name shows it too.
    connect(fileList_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { showFile(item->text()); });

    backButton_->setObjectName(QStringLiteral("backButton"));
    DrillScale::setGeometry(backButton_, qt(kRecordBackButtonPlace));
    DrillScale::setFont(backButton_, FontCatalog::font(kRecordViewerBackButton.lettering));
    // Enter in the list must not hide the window as a default button would.
    backButton_->setAutoDefault(false);
    backButton_->setDefault(false);
    connect(backButton_, &QPushButton::clicked, this, &RecordViewer::goBack);
}

bool RecordViewer::showRecords() {
    const auto names = files_.listFiles(kFolder);
    if (!names) return false; // no medium, no such drive: silently nothing
    if (!loaded_ || scaleNow() != DrillScale::of(this)) placeWindow();

    fileList_->clear();
    for (const auto &name : drill::RecordFileList::from(*names)) fileList_->addItem(QString::fromStdString(name));
    recordText_->clear();
    exec();
    return true;
}

void RecordViewer::showFile(const QString &name) {
    const auto text = drill::RecordText::load(files_, std::string(kFolder) + name.toStdString());
    recordText_->setPlainText(QString::fromStdString(text));
    recordText_->moveCursor(QTextCursor::Start);
    recordText_->verticalScrollBar()->setValue(0);
}

qreal RecordViewer::scaleNow() const {
    // The drill's scale: the viewer is as large as the drill it covers,
    // which fits the screen they share (all of it in full screen).
    return parentWidget() != nullptr ? DrillScale::of(parentWidget()) : 1.0;
}

void RecordViewer::placeWindow() {
    loaded_ = true;
    const qreal scale = scaleNow();
    DrillScale::apply(this, scale);
    resize(DrillScale::scaled(qt(kRecordViewerSize), scale));
    // At the top-left corner of the drill's screen.
    const QScreen *screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    move(screen != nullptr ? screen->geometry().topLeft() : QPoint(0, 0));
    fitFrame_ = true;
}

void RecordViewer::goBack() { hide(); }

void RecordViewer::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!fitFrame_) return;
    fitFrame_ = false;
    // The size is that of the window with its frame; the frame is known only
    // once the window is on the screen.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize outer = DrillScale::scaled(qt(kRecordViewerSize), DrillScale::of(this));
    if (frame.width() > 0 || frame.height() > 0) resize(outer - frame);
}

void RecordViewer::closeEvent(QCloseEvent *event) {
    // Closed by its frame: the next use loads the window again, with its
    // size and place afresh. It is only hidden, as by "もどる".
    loaded_ = false;
    QDialog::closeEvent(event);
}

} // namespace mirutana::ui
