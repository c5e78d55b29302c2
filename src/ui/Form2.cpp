#include "ui/Form2.h"

#include "records/RecordFileList.h"
#include "records/RecordText.h"
#include "ui/FontCatalog.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace mirutana {

namespace {

// Outer size of the window at every load, at the top-left corner.
constexpr int kWidth = 1024;
constexpr int kHeight = 740;

} // namespace

Form2::Form2(FileSystem &files, QWidget *parent)
    : QDialog(parent), files_(files), text1_(new QPlainTextEdit(this)), file1_(new QListWidget(this)),
      command1_(new QPushButton(QStringLiteral("もどる"), this)) {
    // An ordinary window with the usual frame buttons, not a dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("記録を見る"));
    setFont(FontCatalog::font(FontCatalog::Face::PGothic, 12, false));

    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(4, 4, 709, 725);
    text1_->setFont(FontCatalog::font(FontCatalog::Face::Gothic, 14.25, false));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(752, 76, 245, 374);
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { File1_Click(item->text()); });
    // Enter on a name shows it too.
    connect(file1_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { File1_Click(item->text()); });

    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(752, 4, 245, 65);
    command1_->setFont(FontCatalog::font(FontCatalog::Face::Gothic, 24, false));
    // Enter in the list must not hide the window as a default button would.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    connect(command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
}

bool Form2::OpenViewer() {
    const auto names = files_.listFiles(kFolder);
    if (!names) return false; // no medium, no such drive: silently nothing
    if (!loaded_) Form2_Form_Load();

    file1_->clear();
    for (const auto &name : RecordFileList::from(*names)) file1_->addItem(QString::fromStdString(name));
    text1_->clear();
    exec();
    return true;
}

void Form2::File1_Click(const QString &name) {
    const auto text = RecordText::load(files_, std::string(kFolder) + name.toStdString());
    text1_->setPlainText(QString::fromStdString(text));
    text1_->moveCursor(QTextCursor::Start);
    text1_->verticalScrollBar()->setValue(0);
}

void Form2::Form2_Form_Load() {
    loaded_ = true;
    resize(kWidth, kHeight);
    move(0, 0);
    fitFrame_ = true;
}

void Form2::Command1_Click() { hide(); }

void Form2::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!fitFrame_) return;
    fitFrame_ = false;
    // The size is that of the window with its frame; the frame is known only
    // once the window is on the screen.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() > 0 || frame.height() > 0) resize(kWidth - frame.width(), kHeight - frame.height());
}

void Form2::closeEvent(QCloseEvent *event) {
    // Closed by its frame: the next use loads the window again, with its
    // size and place afresh. It is only hidden, as by "もどる".
    loaded_ = false;
    QDialog::closeEvent(event);
}

} // namespace mirutana
