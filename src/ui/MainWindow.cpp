#include "ui/MainWindow.h"

#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/Artwork.h"
#include "ui/BandPanel.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/DrillScale.h"
#include "ui/FilledBackground.h"
#include "ui/LookQt.h"
#include "ui/PictureBox.h"
#include "ui/TouchTaps.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <thread>
#include <vector>

namespace mirutana::ui {

namespace {

using namespace look;

// What the first frame shows of the artwork, drawn on a worker thread.
struct StartArtwork {
    QList<QImage> icon;
    std::vector<QImage> pictures;
};

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    // The window icon and the three pictures take as long to draw as the
    // controls take to build: a worker thread draws them meanwhile. Should
    // it fail, they are drawn here after all, or when first painted.
    const qreal ratio = devicePixelRatioF();
    StartArtwork drawn;
    std::jthread worker([&drawn, ratio] {
        try {
            drawn.icon = Artwork::windowIconImages();
            for (const Picture &p : kPictures)
                drawn.pictures.push_back(Artwork::renderImage(p.artwork, qt(p.place).size(), ratio));
        } catch (...) {
            drawn = {};
        }
    });

    setObjectName("mainWindow");
    setWindowTitle(kWindowTitle);
    DrillScale::setFont(this, qt(kWindowLettering));
    fillBackground(this, qt(kWindowBackground));
    setMinimumSize(qt(kWindowOuterSize));
    resize(qt(kWindowOuterSize));

    canvas_ = new CanvasWidget(this);

    heading_ = new QLabel(kHeading.text, canvas_);
    heading_->setObjectName("heading");
    DrillScale::setGeometry(heading_, qt(kHeadingPlace));
    DrillScale::setFont(heading_, FontCatalog::font(kHeading.lettering));
    fillBackground(heading_, qt(kPaleCyan));

    recordViewerButton_ = new ColorButton("recordViewerButton", kRecordViewerButton, qt(kPaleRed), canvas_);
    DrillScale::setGeometry(recordViewerButton_, qt(kRecordViewerButtonPlace));
    connect(recordViewerButton_, &QPushButton::clicked, this, &MainWindow::recordViewerPressed);

    quitButton_ = new ColorButton("quitButton", kQuitButton, qt(kPaleRed), canvas_);
    DrillScale::setGeometry(quitButton_, qt(kQuitButtonPlace));
    connect(quitButton_, &QPushButton::clicked, this, &MainWindow::quitPressed);

    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        auto *box = new PictureBox(QString("picture_%1").arg(kPictures[i].artwork), canvas_);
        DrillScale::setGeometry(box, qt(kPictures[i].place));
        box->setBackground(qt(kCanvasBackground));
        box->setPicture(kPictures[i].artwork, qt(kPictures[i].place).size());
        pictures_[i] = box;
    }
    for (const drill::BandNumber band : drill::BandNumber::all())
        bands_.at(static_cast<std::size_t>(band.index())) = new BandPanel(band, canvas_);

    // Touches outside the bands: the two buttons for everyone.
    new TouchTaps(this);

    // F11 in and out of full screen. Esc is left alone: a pupil's Esc must
    // never take the drill out of full screen.
    auto *fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreenKey->setContext(Qt::WindowShortcut);
    connect(fullScreenKey, &QShortcut::activated, this, [this] { setFullScreen(!isFullScreen()); });

    worker.join();
    setWindowIcon(drawn.icon.isEmpty() ? Artwork::windowIcon() : Artwork::windowIcon(drawn.icon));
    for (std::size_t i = 0; i < drawn.pictures.size(); ++i)
        pictures_.at(i)->setRendered(QPixmap::fromImage(drawn.pictures[i]));
}

MainWindow::~MainWindow() = default;

void MainWindow::place() {
    // Until the window manager has framed the window the frame is unknown;
    // fitFrame() corrects the size then.
    setMinimumSize(qt(kWindowOuterSize));
    resize(qt(kWindowOuterSize));
    move(0, 0);
    layOutDrill();
}

void MainWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on)
        showFullScreen();
    else
        showNormal();
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        if (!isFullScreen() && !isMaximized()) move(0, 0);
    }
    fitFrame();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    fitFrame();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitFrame();
    layOutDrill();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainWindow::fitFrame() {
    if (!isWindow() || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == frame_ || !frame.isValid()) return;
    frame_ = frame;
    // The window with its frame is never smaller than the drill's own size,
    // and opens at that size.
    const QSize client = qt(kWindowOuterSize) - frame;
    if (!client.isValid()) return;
    setMinimumSize(client);
    const bool ownSize =
        size().width() <= qt(kWindowOuterSize).width() && size().height() <= qt(kWindowOuterSize).height();
    if (!isFullScreen() && !isMaximized() && ownSize) resize(client);
}

void MainWindow::layOutDrill() {
    const QSize area = size();
    const qreal scale = DrillScale::fitting(qt(kWindowOuterSize), area);
    // A larger window shows the drill as large as fits, in the middle.
    if (scale != scale_) {
        scale_ = scale;
        DrillScale::apply(this, scale);
        canvas_->setScale(scale);
    }
    const QSize drill = DrillScale::scaled(qt(kWindowOuterSize), scale);
    const QPoint margin(std::max(0, (area.width() - drill.width()) / 2),
                        std::max(0, (area.height() - drill.height()) / 2));
    canvas_->move(margin + DrillScale::scaled(qt(kCanvasAt), scale));
}

} // namespace mirutana::ui
