#include "ui/MainWindow.h"

#include "ui/Artwork.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillLayout.h"
#include "ui/PictureBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QShowEvent>

#include <thread>
#include <vector>

namespace mirutana {

namespace {

using namespace layout;

void fillBackground(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// What the first frame shows of the artwork, drawn on a worker thread.
struct StartArtwork {
    QList<QImage> icon;
    std::vector<QImage> pictures;
};

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // The window icon and the three pictures take as long to draw as the
    // controls take to build: a worker thread draws them meanwhile. Should
    // it fail, they are drawn here after all, or when first painted.
    const qreal ratio = devicePixelRatioF();
    StartArtwork drawn;
    std::jthread worker([&drawn, ratio] {
        try {
            drawn.icon = Artwork::windowIconImages();
            for (const Picture &p : kPictures)
                drawn.pictures.push_back(Artwork::renderImage(p.artwork, p.place.size(), ratio));
        } catch (...) {
            drawn = {};
        }
    });

    setObjectName("mainWindow");
    setWindowTitle("ミルタナ(新指導要領５年生) Ver1.1.1");
    setFont(windowFont());
    fillBackground(this, kWindowBackground);
    setFixedSize(kWindowOuterSize);

    canvas_ = new CanvasWidget(this);

    heading_ = new QLabel("つぎの問だいをしましょう。", canvas_);
    heading_->setObjectName("heading");
    heading_->setGeometry(kHeadingPlace);
    heading_->setFont(mincho(24));
    fillBackground(heading_, kPaleCyan);

    recordViewerButton_ = new ColorButton("recordViewerButton", "学習記録を見る", kPaleRed, mincho(15.75), canvas_);
    recordViewerButton_->setGeometry(kRecordViewerButtonPlace);
    connect(recordViewerButton_, &QPushButton::clicked, this, &MainWindow::recordViewerPressed);

    quitButton_ = new ColorButton("quitButton", "終わる", kPaleRed, mincho(21.75), canvas_);
    quitButton_->setGeometry(kQuitButtonPlace);
    connect(quitButton_, &QPushButton::clicked, this, &MainWindow::quitPressed);

    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        auto *box = new PictureBox(QString("picture_%1").arg(kPictures[i].artwork), canvas_);
        box->setGeometry(kPictures[i].place);
        box->setBackground(kCanvasBackground);
        box->setPicture(kPictures[i].artwork, kPictures[i].place.size());
        pictures_[i] = box;
    }
    for (const BandNumber band : BandNumber::all())
        bands_.at(static_cast<std::size_t>(band.index())) = new BandPanel(band, canvas_);

    worker.join();
    setWindowIcon(drawn.icon.isEmpty() ? Artwork::windowIcon() : Artwork::windowIcon(drawn.icon));
    for (std::size_t i = 0; i < drawn.pictures.size(); ++i)
        pictures_.at(i)->setRendered(QPixmap::fromImage(drawn.pictures[i]));
}

MainWindow::~MainWindow() = default;

void MainWindow::place() {
    // Until the window manager has framed the window the frame is unknown;
    // fitOuterSize() corrects the size then.
    setFixedSize(kWindowOuterSize);
    move(0, 0);
    canvas_->move(kCanvasAt);
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        move(0, 0);
    }
    fitOuterSize();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitOuterSize();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainWindow::fitOuterSize() {
    if (!isWindow() || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = kWindowOuterSize - frame;
    if (client != size() && client.isValid()) setFixedSize(client);
}

} // namespace mirutana
