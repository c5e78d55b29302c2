/*
 * Builds one band's widgets in stack order, gives the drill's view access to them, and repaints
 * the band's problem card. The constructor's build calls must run in the order shown: Qt stacks
 * later siblings above earlier ones, and this code never raises a panel. Every show or hide of a
 * panel or of the work controls ends in settleFocus, which takes keyboard focus from a text box
 * that is now hidden or covered. Card changes go through repaintCard, which turns a logical card
 * area into the panel's pixels and leaves out what opaque children cover. paintEvent then has
 * card_ draw itself at the band's origin and the panel's scale.
 */
#include "ui/BandPanel.h"

#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/AnswerBox.h"
#include "ui/ColorButton.h"
#include "ui/DrillScale.h"
#include "ui/FilledBackground.h"
#include "ui/FittedCaption.h"
#include "ui/KanaTable.h"
#include "ui/LookQt.h"
#include "ui/PictureBox.h"
#include "ui/SetSizeFrame.h"
#include "ui/TouchTaps.h"

#include <QEvent>
#include <QGroupBox>
#include <QInputDevice>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace mirutana::ui {

namespace {

using namespace look;

// The part of a widget that its shown opaque children (or theirs, through
// a transparent child) cover entirely.
QRegion coveredByChildren(const QWidget &widget) {
    // Collects the region in the widget's own coordinates. An opaque child adds its whole
    // geometry. A transparent child adds only what its descendants cover, clipped to its rect and
    // shifted by its position. Example: a transparent child at (10,10) whose opaque child fills
    // (0,0,5,5) adds (10,10,5,5).
    QRegion covered;
    for (QObject *object : widget.children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        // Hidden children and separate windows cover nothing drawn in this widget, so they add
        // nothing.
        if (child == nullptr || child->isHidden() || child->isWindow()) continue;
        if (child->testAttribute(Qt::WA_OpaquePaintEvent))
            covered += child->geometry();
        else
            covered += coveredByChildren(*child).intersected(child->rect()).translated(child->pos());
    }
    return covered;
}

// Makes a white, bordered panel at the shared origin kPanelAt, in the size the caller gives. A
// caller may recolour it, as the sign-in panel does.
PictureBox *panelBox(const char *name, QSize size, QWidget *parent) {
    auto *box = new PictureBox(name, parent);
    DrillScale::setGeometry(box, QRect(qt(kPanelAt), size));
    box->setBackground(Qt::white);
    box->setBorder(true);
    return box;
}

} // namespace

BandPanel::BandPanel(drill::BandNumber band, QWidget *canvas) : QWidget(canvas), band_(band) {
    // Each band gets its own object name from its number; band 2, for example, is named
    // bandPanel2.
    setObjectName(QString("bandPanel%1").arg(band.number()));
    // bandOrigin takes the band's number, while the per-band tables further down are read with
    // band_.index().
    DrillScale::setGeometry(this, QRect(qt(bandOrigin(band.number())), qt(kBandSize)));
    // Built from the bottom of the band's stack to its top: a later sibling
    // lies over an earlier one, and showing a control never changes that.
    buildWorkControls();
    buildLevelMenu();
    buildSignIn();
    buildPerfectBanner();
    buildEndBanner();
    // The band takes its own touches, apart from the other bands'.
    new TouchTaps(this);
}

void BandPanel::buildWorkControls() {
    keypad_ = new PictureBox("keypad", this);
    DrillScale::setGeometry(keypad_, qt(kKeypadPlace));
    // Ten keys in one row. Key d sits kDigitKeyPitch × d logical units from the keypad's left, and
    // its slot in digitKeys_ is its digit, which is what digitKey() reads.
    for (int digit = 0; digit <= 9; ++digit) {
        auto *key = new ColorButton(QString("digitKey%1").arg(digit), QString::number(digit), qt(kPaleGreen),
                                    FontCatalog::font(kDigitKeyLettering), keypad_);
        DrillScale::setGeometry(key, QRect(QPoint(kDigitKeyPitch * digit, 0), qt(kKeySize)));
        // The digit is captured by value, so each key reports its own digit through digitPressed.
        connect(key, &QPushButton::clicked, this, [this, digit] { emit digitPressed(digit); });
        digitKeys_.at(static_cast<std::size_t>(digit)) = key;
    }
    pointKey_ = new ColorButton("pointKey", kPointKey, qt(kPaleGreen), keypad_);
    DrillScale::setGeometry(pointKey_, qt(kPointKeyPlace));
    connect(pointKey_, &QPushButton::clicked, this, &BandPanel::pointPressed);
    clearKey_ = new ColorButton("clearKey", kClearKey, qt(kPaleGreen), keypad_);
    DrillScale::setGeometry(clearKey_, qt(kClearKeyPlace));
    connect(clearKey_, &QPushButton::clicked, this, &BandPanel::clearPressed);
    // The keypad, the check button, the previous-answer button and the answer box all start
    // hidden, and showWorkControls shows them together. The menu button is never hidden here.
    keypad_->hide();

    checkButton_ = new ColorButton("checkButton", kCheckButton, qt(kPaleGreen), this);
    DrillScale::setGeometry(checkButton_, qt(kCheckButtonPlace));
    connect(checkButton_, &QPushButton::clicked, this, &BandPanel::checkPressed);
    checkButton_->hide();

    previousAnswer_ = new ColorButton("previousAnswerButton", kPreviousAnswerButton, qt(kPaleGreen), this);
    DrillScale::setGeometry(previousAnswer_, qt(kPreviousAnswerPlace));
    connect(previousAnswer_, &QPushButton::clicked, this, &BandPanel::previousAnswerPressed);
    previousAnswer_->hide();

    menuButton_ = new ColorButton("menuButton", kMenuButton, qt(kPaleBlue), this);
    DrillScale::setGeometry(menuButton_, qt(kMenuButtonPlace));
    connect(menuButton_, &QPushButton::clicked, this, &BandPanel::menuPressed);

    answerBox_ = new AnswerBox("answerBox", this);
    DrillScale::setGeometry(answerBox_, qt(kAnswerBoxPlace));
    connect(answerBox_, &AnswerBox::clicked, this, &BandPanel::answerBoxClicked);
    connect(answerBox_, &QLineEdit::returnPressed, this, &BandPanel::checkPressed);
    answerBox_->hide();
}

void BandPanel::buildLevelMenu() {
    levelMenu_ = panelBox("levelMenu", qt(kPanelSize), this);
    for (int level = 1; level <= 10; ++level) {
        const LevelButton &b = kLevelButtons.at(static_cast<std::size_t>(level - 1));
        // Only band 1's level-8 button takes a different left edge; every other button uses its
        // table entry's left.
        const int left = (level == 8 && band_.number() == 1) ? kBand1Level8Left : b.left;
        auto *button =
            new ColorButton(QString("levelButton%1").arg(level), kLevelCaptions.at(static_cast<std::size_t>(level - 1)),
                            qt(kLevelColours.at(static_cast<std::size_t>(band_.index()))),
                            FontCatalog::font(kLevelButtonLettering), levelMenu_);
        DrillScale::setGeometry(button, QRect(left, b.top, kLevelButtonWidth, b.height));
        connect(button, &QPushButton::clicked, this, [this, level] { emit levelChosen(level); });
        // Level n is stored at slot n − 1, the same slot levelButton() reads.
        levelButtons_.at(static_cast<std::size_t>(level - 1)) = button;
    }
}

void BandPanel::buildSignIn() {
    const auto i = static_cast<std::size_t>(band_.index());
    signIn_ = panelBox("signInPanel", qt(kPanelSize), this);
    // Replaces panelBox's white with apricot. The set-size frame and its options below are filled
    // with the same colour.
    signIn_->setBackground(qt(kApricot));
    connect(signIn_, &PictureBox::clicked, this, &BandPanel::signInPanelClicked);

    signInPrompt_ = new QLabel(kSignInPrompt.text, signIn_);
    signInPrompt_->setObjectName("signInPrompt");
    DrillScale::setGeometry(signInPrompt_, qt(kSignInPromptPlace));

    // Names are typed in Japanese: the name box keeps the input method.
    nameBox_ = new QLineEdit(signIn_);
    nameBox_->setObjectName("nameBox");
    DrillScale::setGeometry(nameBox_, qt(kNameBoxPlace));
    // Click focus only, so Tab never moves the keyboard into the name box.
    nameBox_->setFocusPolicy(Qt::ClickFocus);
    connect(nameBox_, &QLineEdit::returnPressed, this, &BandPanel::signInPressed);

    setSizeFrame_ = new SetSizeFrame(signIn_);
    DrillScale::setGeometry(setSizeFrame_, QRect(qt(kSetSizeFrameAt.at(i)), qt(kSetSizeFrameSize)));
    DrillScale::setFont(setSizeFrame_, FontCatalog::font(kSetSizeFrame.lettering));
    fillBackground(setSizeFrame_, qt(kApricot));
    // One radio button per kSetSizeOptions entry, with the option's size in its object name; a
    // size of 8 gives setSize8.
    for (std::size_t k = 0; k < kSetSizeOptions.size(); ++k) {
        const SetSizeOption &o = kSetSizeOptions.at(k);
        auto *option = new QRadioButton(o.caption, setSizeFrame_);
        option->setObjectName(QString("setSize%1").arg(o.size));
        DrillScale::setGeometry(option, qt(o.place));
        DrillScale::setFont(option, FontCatalog::font(kSetSizeOptionLettering));
        // No option ever holds keyboard focus.
        option->setFocusPolicy(Qt::NoFocus);
        fillBackground(option, qt(kApricot));
        setSizeOptions_.at(k) = option;
    }
    // The second option starts checked, so chosenSetSize has an answer before the pupil picks one.
    setSizeOptions_[1]->setChecked(true);

    // On a touch screen without a keyboard, the name by the hiragana table.
    kanaButton_ = new ColorButton("kanaButton", kKanaButton, qt(kKanaButtonColour), signIn_);
    DrillScale::setGeometry(kanaButton_, qt(kKanaButtonPlace));
    // The table itself, some fifty keys, is made at its first opening: most
    // rooms never open it, and the start-up would pay for it.
    connect(kanaButton_, &QPushButton::clicked, this, [this] {
        // Placed at the window's scale as it is made.
        if (kanaTable_ == nullptr) kanaTable_ = new KanaTable(nameBox_, signIn_);
        kanaTable_->open();
    });
    // Touch screens are checked here and again each time the sign-in panel is shown, so a touch
    // screen present by then is picked up.
    showKanaButtonOnTouchScreens();

    startButton_ = new ColorButton("startButton", kStartButton, qt(kPaleGreen), signIn_);
    // All bands share the left edge; only the top is looked up per band.
    DrillScale::setGeometry(startButton_, QRect(QPoint(kStartButtonLeft, kStartButtonTop.at(i)), qt(kStartButtonSize)));
    connect(startButton_, &QPushButton::clicked, this, &BandPanel::signInPressed);
}

void BandPanel::buildPerfectBanner() {
    const auto i = static_cast<std::size_t>(band_.index());
    perfectBanner_ = panelBox("perfectBanner", qt(kBannerSize), this);
    perfectBanner_->setPicture("banner_perfect", qt(kPerfectPictureSize), qt(kPerfectPictureAt));
    perfectMenuButton_ =
        new ColorButton("perfectBannerMenuButton", kPerfectBannerMenuButton, qt(kPaleGreen), perfectBanner_);
    DrillScale::setGeometry(perfectMenuButton_, QRect(qt(kPerfectMenuButtonAt.at(i)), qt(kPerfectMenuButtonSize)));
    // This click only emits perfectBannerClosed; the panel does not hide the banner itself.
    connect(perfectMenuButton_, &QPushButton::clicked, this, &BandPanel::perfectBannerClosed);
    perfectBanner_->hide();
}

void BandPanel::buildEndBanner() {
    const auto i = static_cast<std::size_t>(band_.index());
    endBanner_ = panelBox("endBanner", qt(kBannerSize), this);
    endBanner_->setPicture("banner_end", qt(kEndPictureSize), qt(kEndPictureAt));

    // Transparent, over the picture; it grows with its caption.
    caption_ = new QLabel(kEndBannerCaption.text, endBanner_);
    caption_->setObjectName("endBannerCaption");
    DrillScale::setGeometry(caption_, QRect(qt(kCaptionAt.at(i)), qt(kCaptionSize)));

    endMenuButton_ = new ColorButton("endBannerMenuButton", kEndBannerMenuButton, qt(kPaleGreen), endBanner_);
    DrillScale::setGeometry(endMenuButton_,
                            QRect(QPoint(kEndMenuButtonLeft, kEndMenuButtonTop.at(i)), qt(kEndMenuButtonSize)));
    connect(endMenuButton_, &QPushButton::clicked, this, &BandPanel::endBannerClosed);
    endBanner_->hide();
}

PictureBox *BandPanel::panel(drill::DrillView::Panel panel) const {
    // Maps each of the four Panel values to its box.
    switch (panel) {
    case drill::DrillView::Panel::LevelMenu:
        return levelMenu_;
    case drill::DrillView::Panel::SignIn:
        return signIn_;
    case drill::DrillView::Panel::PerfectBanner:
        return perfectBanner_;
    case drill::DrillView::Panel::EndBanner:
        return endBanner_;
    }
    return nullptr;
}

void BandPanel::showPanel(drill::DrillView::Panel which, bool shown) {
    // Showing never raises a panel: it keeps its place in the band's stack.
    if (which == drill::DrillView::Panel::SignIn && shown) showKanaButtonOnTouchScreens();
    panel(which)->setVisible(shown);
    // Runs after the visibility change, because settleFocus judges from the new hidden states.
    settleFocus();
}

bool BandPanel::panelShown(drill::DrillView::Panel which) const { return !panel(which)->isHidden(); }

void BandPanel::showWorkControls(bool shown) {
    keypad_->setVisible(shown);
    answerBox_->setVisible(shown);
    checkButton_->setVisible(shown);
    previousAnswer_->setVisible(shown);
    settleFocus();
}

bool BandPanel::answerBoxUncovered() const {
    if (answerBox_->isHidden()) return false;
    // A shown panel lies over the work controls, since every panel was built after them and so
    // sits higher in the stack.
    for (const PictureBox *box : {levelMenu_, signIn_, perfectBanner_, endBanner_})
        if (!box->isHidden()) return false;
    return true;
}

QString BandPanel::pupilName() const { return nameBox_->text(); }

int BandPanel::chosenSetSize() const {
    // Returns the size of the first checked option, or 0 when none is checked.
    for (std::size_t k = 0; k < setSizeOptions_.size(); ++k)
        if (setSizeOptions_[k]->isChecked()) return kSetSizeOptions.at(k).size;
    return 0;
}

void BandPanel::focusNameBox() {
    // Does nothing while the sign-in panel is hidden.
    if (!signIn_->isHidden()) nameBox_->setFocus(Qt::OtherFocusReason);
}

void BandPanel::showProblemCard(const drill::ProblemCard &card) {
    // card_ must take the new card before the move below, because the answer box's position uses
    // the problem's width from card_.
    card_.show(card);
    repaintCard(ProblemCardPicture::cardArea());
    // The box goes kAnswerBoxGap to the right of the problem's end, at a fixed top. Example: a
    // problem starting at x 40 that is 120 wide, with a gap of 8, puts the box at x 168.
    DrillScale::move(answerBox_,
                     QPoint(qt(kProblemAt).x() + card_.problemWidth() + kAnswerBoxGap, kAnswerBoxTopBesideProblem));
    highlightAnswerBox();
    // Every new card re-tints and empties the box, so the last answer never carries over.
    answerBox_->setText(QString());
}

void BandPanel::showMark(drill::Verdict verdict) {
    card_.showMark(verdict);
    repaintCard(ProblemCardPicture::markArea());
}

void BandPanel::hideMark() {
    card_.hideMark();
    repaintCard(ProblemCardPicture::markArea());
}

void BandPanel::repaintCard(const QRect &logical) {
    // What lies beneath an opaque control is not seen; repainting it would
    // only repaint the control (the keypad's keys under a new card).
    const QRect area =
        DrillScale::scaled(logical.translated(qt(bandOrigin(band_.number()))), DrillScale::of(this)).translated(-pos());
    // The logical area is shifted by the band's origin and scaled to canvas pixels at this panel's
    // scale. It is then moved by -pos() into the panel's own coordinates. Subtracting the covered
    // region leaves only pixels that will show.
    const QRegion visible = QRegion(area.intersected(rect())) - coveredByChildren(*this);
    // When the area is fully covered or lies outside the panel, no repaint is scheduled.
    if (!visible.isEmpty()) update(visible);
}

void BandPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // card_ draws with the band's logical origin and the panel's current scale.
    card_.paint(painter, qt(bandOrigin(band_.number())), DrillScale::of(this));
}

void BandPanel::highlightAnswerBox() {
    QPalette palette = answerBox_->palette();
    // Changes only the Base role, the box's fill, on a copy of its palette, and leaves the other
    // roles as they were.
    palette.setColor(QPalette::Base, qt(kNewProblemPink));
    answerBox_->setPalette(palette);
}

void BandPanel::setEndBannerCaption(const QString &text) {
    // The unfitted text is kept so that changeEvent can fit it again at a new scale.
    captionText_ = text;
    const QPoint at = qt(kCaptionAt.at(static_cast<std::size_t>(band_.index())));
    // The caption may fill the space from its band's start point to the bottom-right of
    // kCaptionField. FittedCaption picks the font and text that fit that space at the current
    // scale, and the label is then sized to its text from the same point.
    const FittedCaption fitted = FittedCaption::fit(
        text, qt(kWindowLettering), QRect(at, qt(kCaptionField).bottomRight()).size(), DrillScale::of(this));
    DrillScale::setFont(caption_, fitted.font);
    caption_->setText(fitted.text);
    DrillScale::fitToText(caption_, at);
}

void BandPanel::changeEvent(QEvent *event) {
    // A new scale brings a new font down from the window: the caption is
    // fitted again at it.
    if (event->type() == QEvent::FontChange && !captionText_.isEmpty()) setEndBannerCaption(captionText_);
    QWidget::changeEvent(event);
}

void BandPanel::showKanaButtonOnTouchScreens() {
    // A room with mouse and keyboard only sees the panel as it always was.
    bool touch = false;
    for (const QInputDevice *device : QInputDevice::devices())
        touch = touch || device->type() == QInputDevice::DeviceType::TouchScreen;
    kanaButton_->setVisible(touch);
    // Without a touch screen, a kana table that was already made is hidden along with its button.
    if (!touch && kanaTable_ != nullptr) kanaTable_->hide();
}

void BandPanel::settleFocus() {
    // Only a click or a tap puts the keyboard into a box: a level start or a
    // new problem keeps it where it was, and never brings it into a band.
    QWidget *focus = window()->focusWidget();
    // Focus outside this band is left alone, so one band's changes never take focus from another
    // band.
    if (focus == nullptr || !isAncestorOf(focus)) return;
    const bool nameBoxUsable =
        focus == nameBox_ && !signIn_->isHidden() && perfectBanner_->isHidden() && endBanner_->isHidden();
    const bool answerBoxUsable = focus == answerBox_ && answerBoxUncovered();
    // Any other focused child in the band, or a text box that is now covered, loses focus, and
    // nothing takes its place.
    if (!nameBoxUsable && !answerBoxUsable) focus->clearFocus();
}

} // namespace mirutana::ui
