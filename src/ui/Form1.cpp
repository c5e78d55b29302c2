/*
 * Builds the main window: a canvas carrying a heading, two buttons and three pictures, plus three
 * bands. Each band is stacked from work controls, a level menu, a sign-in panel and two banners.
 * Presses become signals carrying the band index (for digit keys, a member number that encodes
 * band and digit), or calls to the quit and record-viewer hooks. The constructor builds the
 * controls while a worker thread draws the icon and pictures. Form_Load then places the window,
 * runs the start-up hook and moves the canvas and each band's panels into place; show, move and
 * resize events hold the outer size.
 */
#include "ui/Form1.h"

#include "ui/AnswerBox.h"
#include "ui/Artwork.h"
#include "ui/CanvasWidget.h"
#include "ui/ColorButton.h"
#include "ui/FontCatalog.h"
#include "ui/PictureBox.h"
#include "ui/WidgetScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>

#include <stdexcept>
#include <thread>
#include <vector>

namespace mirutana {

namespace {

using Face = FontCatalog::Face;

// Every Mincho caption here is bold; only its size differs.
QFont mincho(qreal points) { return FontCatalog::font(Face::PMincho, points, true); }
QFont windowFont() { return mincho(26.25); }

const QColor kPaleGreen{192, 255, 192};
const QColor kPaleCyan{192, 255, 255};
const QColor kPaleRed{255, 192, 192};
const QColor kPaleBlue{192, 192, 255};
const QColor kApricot{255, 224, 192};
const QColor kCanvasYellow{255, 255, 192};

// member("Text1", 2) gives "Text1_2"; band controls are named with the zero-based band index.
QString member(const char *group, int index) { return QString("%1_%2").arg(group).arg(index); }

void fillBackground(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    // Buttons fill from the Button role, labels and frames from Window.
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The level buttons, level 1 to 10.
struct LevelButton {
    const char *name;
    int left, top, height;
    const char *text;
};
// Indexed by level minus one. The name is the object-name stem; left, top and height place the
// button in the level menu, and every button is 301 wide.
constexpr LevelButton kLevels[10] = {
    {"Command1", 44, 8, 37, "ﾚﾍﾞﾙ1 　 ０.２×６"},        {"Command3", 44, 48, 37, "ﾚﾍﾞﾙ2  　３.６×７"},
    {"Command4", 44, 88, 37, "ﾚﾍﾞﾙ3 　 ０.２×４"},       {"Command9", 44, 128, 37, "ﾚﾍﾞﾙ4 　 ０.８×５"},
    {"Command12", 44, 168, 37, "ﾚﾍﾞﾙ5  １７.６×８"},     {"Command13", 405, 8, 37, "ﾚﾍﾞﾙ6  　　１.８×３４"},
    {"Command14", 405, 48, 35, "ﾚﾍﾞﾙ7  　１２.３×３１"}, {"Command15", 405, 88, 37, "ﾚﾍﾞﾙ8  ４３.６×６２３"},
    {"Command16", 405, 128, 37, "ﾚﾍﾞﾙ9  　 １.３６×７"}, {"Command17", 405, 168, 37, "ﾚﾍﾞﾙ10  ０.０２５×３"},
};
// Indexed by band: band 0 green, band 1 cyan, band 2 apricot.
const QColor kLevelColors[Form1::kBands] = {kPaleGreen, kPaleCyan, kApricot};

// The few places in which the bands differ from one another.
constexpr int kStartTop[Form1::kBands] = {112, 132, 116};
// Each of these is indexed by band, 0 to 2: the start button's top, the set-size frame, the end
// caption, and the two banner menu buttons within the band's panel.
constexpr QPoint kFrame1At[Form1::kBands] = {{428, 76}, {432, 72}, {432, 76}};
constexpr QPoint kLabel2At[Form1::kBands] = {{16, 12}, {20, 8}, {24, 8}};
constexpr int kCommand2Top[Form1::kBands] = {20, 16, 20};
constexpr QPoint kCommand10At[Form1::kBands] = {{552, 24}, {544, 28}, {560, 20}};

// The children's pictures beside the bands.
struct Picture {
    const char *name, *artwork;
    QRect place;
};
// Places are on the canvas. The worker draws them in this order, and pictures_ takes them by the
// same index.
const Picture kPictures[] = {
    {"Picture2", "girl", {804, 52, 173, 190}},
    {"Picture3", "boy", {776, 248, 226, 239}},
    {"Picture4", "children", {772, 484, 213, 227}},
};

// What the first frame shows of the artwork, drawn on a worker thread.
struct StartArtwork {
    // Left empty if drawing failed.
    QList<QImage> icon;
    std::vector<QImage> pictures;
};

constexpr QSize kPanelSize{761, 213};
constexpr QSize kBannerSize{761, 217};

// The band's vertical offset on the canvas: 0, 220 and 440 pixels.
int bandOffset(int index) { return 220 * index; }

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // The window icon and the three pictures take as long to draw as the
    // controls take to build: a worker thread draws them meanwhile. Should
    // it fail, they are drawn here after all, or when first painted.
    const qreal ratio = devicePixelRatioF();
    // Shared with the worker by reference and read only after join().
    StartArtwork drawn;
    // A jthread also joins when it is destroyed, so if building the controls throws, the worker
    // still finishes before drawn goes away.
    std::jthread worker([&drawn, ratio] {
        try {
            drawn.icon = Artwork::windowIconImages();
            for (const Picture &p : kPictures)
                drawn.pictures.push_back(Artwork::renderImage(p.artwork, p.place.size(), ratio));
        } catch (...) {
            // Cleared so that no partial set is used: the icon then comes from
            // Artwork::windowIcon(), and the loop below sets no picture.
            drawn = {};
        }
    });

    setObjectName("Form1");
    setWindowTitle("ミルタナ(新指導要領５年生) Ver1.1.1");
    setFont(windowFont());
    fillBackground(this, kBackground);
    setFixedSize(kOuterSize);

    // Made before the controls, which are all its children.
    canvas_ = new CanvasWidget(this);
    buildGlobalControls();
    for (int i = 0; i < kBands; ++i) buildBand(i);
    screen_ = std::make_unique<WidgetScreen>(*this);

    // The controls were built while the worker drew; drawn is complete only after this.
    worker.join();
    setWindowIcon(drawn.icon.isEmpty() ? Artwork::windowIcon() : Artwork::windowIcon(drawn.icon));
    // Only as many pictures as were drawn, none after a failure; the rest keep the picture given
    // by setPicture().
    for (std::size_t i = 0; i < drawn.pictures.size(); ++i)
        pictures_.at(i)->setRendered(QPixmap::fromImage(drawn.pictures[i]));
}

Form1::~Form1() = default;

MainScreen &Form1::screen() { return *screen_; }

void Form1::buildGlobalControls() {
    label1_ = new QLabel("つぎの問だいをしましょう。", canvas_);
    label1_->setObjectName("Label1");
    label1_->setGeometry(8, 4, 368, 37);
    label1_->setFont(mincho(24));
    fillBackground(label1_, kPaleCyan);

    command20_ = new ColorButton("Command20", "学習記録を見る", kPaleRed, mincho(15.75), canvas_);
    command20_->setGeometry(388, 4, 197, 37);
    // Goes through Command20_Click, which calls the record-viewer hook only if one is set.
    connect(command20_, &QPushButton::clicked, this, [this] { Command20_Click(); });

    command8_ = new ColorButton("Command8", "終わる", kPaleRed, mincho(21.75), canvas_);
    command8_->setGeometry(860, 4, 137, 37);
    connect(command8_, &QPushButton::clicked, this, [this] { Command8_Click(); });

    // pictures_ and kPictures are walked with the same index, one box per picture.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Picture &p = kPictures[i];
        auto *box = new PictureBox(p.name, canvas_);
        box->setGeometry(p.place);
        box->setBackground(kCanvasYellow);
        box->setPicture(p.artwork, p.place.size());
        pictures_[i] = box;
    }
}

void Form1::buildBand(int index) {
    // at() throws for an index outside bands_.
    BandWidgets &w = bands_.at(index);
    // Built from the bottom of the band's stack to its top: a later sibling
    // lies over an earlier one, and showing a control never changes that.
    buildWorkControls(index, w);
    buildLevelMenu(index, w);
    buildSignIn(index, w);
    buildPerfectBanner(index, w);
    buildEndBanner(index, w);
}

void Form1::buildWorkControls(int index, BandWidgets &w) {
    const int off = bandOffset(index);

    w.keypad = new PictureBox(member("Picture6", index), canvas_);
    // 200 + off is the band's top (48 + 220 × index) plus the keypad's 152 within the band: index
    // 1 gives 420.
    w.keypad->setGeometry(32, 200 + off, 465, 41);
    for (int digit = 0; digit <= 9; ++digit) {
        // The signal carries this member number, not the digit: band 2, digit 3 gives 16.
        const int m = digitMember(index + 1, digit);
        auto *key = new ColorButton(member("Command6", m), QString::number(digit), kPaleGreen, windowFont(), w.keypad);
        // Keys stand 36 apart but are 37 wide, so neighbours overlap by one pixel.
        key->setGeometry(36 * digit, 0, 37, 37);
        key->setFocusPolicy(Qt::NoFocus); // typing goes on in the answer box
        connect(key, &QPushButton::clicked, this, [this, m] { emit command6Clicked(m); });
        w.digitKeys.at(digit) = key;
    }
    w.pointKey = new ColorButton(member("Command11", index), "．", kPaleGreen, windowFont(), w.keypad);
    w.pointKey->setGeometry(360, 0, 37, 37);
    w.pointKey->setFocusPolicy(Qt::NoFocus);
    // The point and clear keys carry the band index instead.
    connect(w.pointKey, &QPushButton::clicked, this, [this, index] { emit command11Clicked(index); });
    w.clearKey = new ColorButton(member("Command7", index), "けす", kPaleGreen, mincho(14.25), w.keypad);
    w.clearKey->setGeometry(396, 0, 65, 37);
    w.clearKey->setFocusPolicy(Qt::NoFocus);
    connect(w.clearKey, &QPushButton::clicked, this, [this, index] { emit command7Clicked(index); });
    // The keypad, check button, previous-answer button and answer box all start hidden; the menu
    // button alone starts shown.
    w.keypad->hide();

    w.checkButton = new ColorButton(member("Command5", index), "ﾁｪｯｸ", kPaleGreen, mincho(18), canvas_);
    w.checkButton->setGeometry(500, 200 + off, 80, 39);
    connect(w.checkButton, &QPushButton::clicked, this, [this, index] { emit command5Clicked(index); });
    w.checkButton->hide();

    w.previousAnswer = new ColorButton(member("Command21", index), "前解答", kPaleGreen, mincho(12), canvas_);
    w.previousAnswer->setGeometry(584, 200 + off, 69, 40);
    connect(w.previousAnswer, &QPushButton::clicked, this, [this, index] { emit command21Clicked(index); });
    w.previousAnswer->hide();

    w.menuButton = new ColorButton(member("Command18", index), "メニュー", kPaleBlue,
                                   FontCatalog::font(Face::Gothic, 15.75, true), canvas_);
    w.menuButton->setGeometry(656, 200 + off, 105, 39);
    connect(w.menuButton, &QPushButton::clicked, this, [this, index] { emit command18Clicked(index); });

    w.answerBox = new AnswerBox(member("Text1", index), canvas_);
    // 148 + off is 48 + 100: the answer box's place within the band, moved onto the canvas.
    w.answerBox->setGeometry(588, 148 + off, 156, 44);
    connect(w.answerBox, &AnswerBox::clicked, this, [this, index] { emit text1Clicked(index); });
    w.answerBox->hide();
}

void Form1::buildLevelMenu(int index, BandWidgets &w) {
    w.levelMenu = new PictureBox(member("Picture5", index), canvas_);
    w.levelMenu->resize(kPanelSize);
    w.levelMenu->setBackground(Qt::white);
    w.levelMenu->setBorder(true);
    for (int level = 1; level <= 10; ++level) {
        const LevelButton &b = kLevels[level - 1];
        // Only band 0's level 8 button stands at 404 instead of 405.
        const int left = (level == 8 && index == 0) ? 404 : b.left;
        auto *button = new ColorButton(member(b.name, index), b.text, kLevelColors[index], mincho(21.75), w.levelMenu);
        button->setGeometry(left, b.top, 301, b.height);
        // Sends the level, 1 to 10, and the band index, 0 to 2.
        connect(button, &QPushButton::clicked, this, [this, level, index] { emit levelClicked(level, index); });
        w.levelButtons.at(level - 1) = button;
    }
}

void Form1::buildSignIn(int index, BandWidgets &w) {
    w.signIn = new PictureBox(member("Picture8", index), canvas_);
    // Made at its size only; Form_Load moves it over the band.
    w.signIn->resize(kPanelSize);
    w.signIn->setBackground(kApricot);
    w.signIn->setBorder(true);
    // Sent when the panel itself, not one of its controls, is pressed.
    connect(w.signIn, &PictureBox::clicked, this, [this, index] { emit picture8Clicked(index); });

    w.signInPrompt = new QLabel("ここを使う人は、名前をタイプしてください。", w.signIn);
    w.signInPrompt->setObjectName(member("Label3", index));
    w.signInPrompt->setGeometry(48, 36, 637, 35);

    // Names are typed in Japanese: the name box keeps the input method.
    w.nameBox = new QLineEdit(w.signIn);
    w.nameBox->setObjectName(member("Text2", index));
    w.nameBox->setGeometry(184, 116, 233, 45);

    w.setSizeFrame = new QGroupBox("出題数", w.signIn);
    w.setSizeFrame->setObjectName(member("Frame1", index));
    w.setSizeFrame->setGeometry(QRect(kFrame1At[index], QSize(141, 129)));
    w.setSizeFrame->setFont(mincho(18));
    fillBackground(w.setSizeFrame, kApricot);
    // A plain etched frame with its caption on the top edge.
    w.setSizeFrame->setStyleSheet(
        QString("QGroupBox { background-color: %1; border: 2px groove %2; margin-top: 12px; }"
                "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px;"
                " padding: 0px 2px; background-color: %1; }")
            .arg(kApricot.name(), kApricot.darker(140).name()));
    struct Option {
        const char *name, *text;
        QRect place;
    };
    const Option options[3] = {
        {"Option1", "５問", {20, 28, 77, 25}},
        {"Option2", "８問", {20, 60, 77, 21}},
        {"Option3", "１０問", {20, 92, 85, 25}},
    };
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(options[i].text, w.setSizeFrame);
        option->setObjectName(member(options[i].name, index));
        option->setGeometry(options[i].place);
        option->setFont(mincho(18));
        fillBackground(option, kApricot);
        w.setSizeOptions.at(i) = option;
    }
    // The middle option, ８問, is chosen at the start.
    w.setSizeOptions[1]->setChecked(true);

    w.startButton = new ColorButton(member("Command19", index), "スタート", kPaleGreen, windowFont(), w.signIn);
    w.startButton->setGeometry(584, kStartTop[index], 149, 45);
    connect(w.startButton, &QPushButton::clicked, this, [this, index] { emit command19Clicked(index); });
}

void Form1::buildPerfectBanner(int index, BandWidgets &w) {
    w.perfectBanner = new PictureBox(member("Picture9", index), canvas_);
    w.perfectBanner->resize(kBannerSize);
    w.perfectBanner->setBackground(Qt::white);
    w.perfectBanner->setBorder(true);
    // The artwork is drawn 756 × 211 at (2, 3) inside the 761 × 217 banner, leaving room for its
    // frame.
    w.perfectBanner->setPicture("banner_perfect", QSize(756, 211), QPoint(2, 3));

    w.perfectMenuButton =
        new ColorButton(member("Command10", index), "メニュー", kPaleGreen, windowFont(), w.perfectBanner);
    w.perfectMenuButton->setGeometry(QRect(kCommand10At[index], QSize(145, 45)));
    connect(w.perfectMenuButton, &QPushButton::clicked, this, [this, index] { emit command10Clicked(index); });
    w.perfectBanner->hide();
}

void Form1::buildEndBanner(int index, BandWidgets &w) {
    w.endBanner = new PictureBox(member("Picture7", index), canvas_);
    w.endBanner->resize(kBannerSize);
    w.endBanner->setBackground(Qt::white);
    w.endBanner->setBorder(true);
    w.endBanner->setPicture("banner_end", QSize(758, 213), QPoint(1, 2));

    // Transparent, over the picture; it grows with its caption.
    w.caption = new QLabel("Label2", w.endBanner);
    w.caption->setObjectName(member("Label2", index));
    w.caption->setGeometry(QRect(kLabel2At[index], QSize(105, 35)));

    w.endMenuButton = new ColorButton(member("Command2", index), "メニュー", kPaleGreen, mincho(21.75), w.endBanner);
    w.endMenuButton->setGeometry(572, kCommand2Top[index], 125, 37);
    connect(w.endMenuButton, &QPushButton::clicked, this, [this, index] { emit command2Clicked(index); });
    w.endBanner->hide();
}

// Must run after construction, when every panel exists; the window is shown afterwards.
void Form1::Form_Load() {
    // 1. Outer size and place. Until the window manager has framed the
    // window the frame is unknown; fitOuterSize() corrects the size then.
    setFixedSize(kOuterSize);
    move(0, 0);
    // 2. The drill's start-up: random seed and configuration.
    if (startUp_) startUp_();
    // 3. The canvas.
    canvas_->move(8, 2);
    // 4. The four panels of each band, over the band's work area.
    for (int i = 0; i < kBands; ++i) {
        // Panels stand at x 8 and y 48, 268 and 488 on the canvas, over each band's work controls.
        const QPoint at(8, 48 + 220 * i);
        BandWidgets &w = bands_.at(i);
        w.levelMenu->move(at);
        w.endBanner->move(at);
        w.signIn->move(at);
        // Moving does not change stacking: creation order in buildBand decides which panel lies
        // over which.
        w.perfectBanner->move(at);
    }
}

void Form1::Command8_Click() {
    // Quitting is left to the hook; without one, the press does nothing.
    if (quit_) quit_();
}

void Form1::Command20_Click() {
    if (recordViewer_) recordViewer_();
}

// Band 1 maps digit d to d (0–9), band 2 to 19 − d (10–19), band 3 to 29 − d (20–29). So band 3
// digit 0 is 29 and digit 9 is 20; any other band throws.
int Form1::digitMember(int band, int digit) {
    switch (band) {
    case 1:
        return digit;
    case 2:
        return 19 - digit;
    case 3:
        return 29 - digit;
    }
    throw std::out_of_range("band");
}

// Band from the tens: 16 gives 2, 29 gives 3.
int Form1::bandOfDigitMember(int member) { return member / 10 + 1; }

// Undoes digitMember: 16 gives 19 − 16 = 3, 29 gives 0, and 7 stays 7.
int Form1::digitOfMember(int member) { return member < 10 ? member : (member < 20 ? 19 - member : 29 - member); }

void Form1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only the first show moves the window to the corner; later shows keep wherever it was moved.
    if (!placed_) {
        placed_ = true;
        move(0, 0);
    }
    fitOuterSize();
}

// A move or resize may bring the window manager's first real frame, so the size is checked again.
void Form1::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void Form1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitOuterSize();
}

void Form1::fitOuterSize() {
    // A hidden or embedded widget has no known frame to subtract.
    if (!isWindow() || !isVisible()) return;
    // The title bar and borders: the frame's size less the client's.
    const QSize frame = frameGeometry().size() - geometry().size();
    // Example: an outer size of 1024 × 740 with a 16 × 39 frame leaves a 1008 × 701 client.
    const QSize client = kOuterSize - frame;
    // Set only when it differs, and only when valid, since a frame as large as the outer size
    // leaves no client. The resize this causes re-enters here and stops once the size matches.
    if (client != size() && client.isValid()) setFixedSize(client);
}

} // namespace mirutana
