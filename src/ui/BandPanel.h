#pragma once

#include "drill/BandNumber.h"
#include "drill/DrillView.h"
#include "ui/ProblemCardPicture.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace mirutana::ui {

class AnswerBox;
class ColorButton;
class KanaTable;
class PictureBox;

// One band's controls, made once for each band and laid on the canvas at
// the band's place, and the band's problem card, which it draws itself
// beneath them. Around the card it is transparent: the canvas shows
// through. From the bottom of its stack to the top: the card, the work
// controls, the level menu, the sign-in panel, the two banners.
//
// Keyboard focus: buttons never take it, so Space and Return act only in a
// text box the pupil clicked or tapped. A box that gets covered or hidden
// loses it, and it goes to no other band. Return in the answer box checks
// the answer, Return in the name box signs in.
class BandPanel final : public QWidget {
    Q_OBJECT
public:
    BandPanel(drill::BandNumber band, QWidget *canvas);

    drill::BandNumber band() const { return band_; }

    void showPanel(drill::DrillView::Panel panel, bool shown);
    void showWorkControls(bool shown);
    bool panelShown(drill::DrillView::Panel panel) const;
    // The answer box can be seen: the work controls are up and no panel
    // lies over them.
    bool answerBoxUncovered() const;

    QString pupilName() const;
    int chosenSetSize() const;
    void focusNameBox();

    // A fresh card over the previous one, with the emptied answer box
    // beside its problem in the colour of a new problem.
    void showProblemCard(const drill::ProblemCard &card);
    // The red ○ or × beside the problem, and its removal.
    void showMark(drill::Verdict verdict);
    void hideMark();
    void highlightAnswerBox();
    void setEndBannerCaption(const QString &caption);

    AnswerBox *answerBox() const { return answerBox_; }
    QLineEdit *nameBox() const { return nameBox_; }
    QLabel *endBannerCaption() const { return caption_; }
    PictureBox *panel(drill::DrillView::Panel panel) const;
    ColorButton *digitKey(int digit) const { return digitKeys_.at(static_cast<std::size_t>(digit)); }
    ColorButton *pointKey() const { return pointKey_; }
    ColorButton *clearKey() const { return clearKey_; }
    ColorButton *checkButton() const { return checkButton_; }
    ColorButton *previousAnswerButton() const { return previousAnswer_; }
    ColorButton *menuButton() const { return menuButton_; }
    ColorButton *levelButton(int level) const { return levelButtons_.at(static_cast<std::size_t>(level - 1)); }
    ColorButton *startButton() const { return startButton_; }
    ColorButton *kanaButton() const { return kanaButton_; }
    // Null until first opened.
    KanaTable *kanaTable() const { return kanaTable_; }
    QRadioButton *setSizeOption(int i) const { return setSizeOptions_.at(static_cast<std::size_t>(i)); }
    ColorButton *endBannerMenuButton() const { return endMenuButton_; }
    ColorButton *perfectBannerMenuButton() const { return perfectMenuButton_; }

signals:
    void signInPressed();
    void signInPanelClicked();
    void levelChosen(int level);
    void digitPressed(int digit);
    void pointPressed();
    void clearPressed();
    void answerBoxClicked();
    void checkPressed();
    void previousAnswerPressed();
    void menuPressed();
    void endBannerClosed();
    void perfectBannerClosed();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildWorkControls();
    void buildLevelMenu();
    void buildSignIn();
    void buildPerfectBanner();
    void buildEndBanner();
    // After the band's panels changed: a text box that is now hidden or
    // covered loses the focus.
    void settleFocus();
    void showKanaButtonOnTouchScreens();
    // Repaints a logical area of the band's card.
    void repaintCard(const QRect &logical);

    drill::BandNumber band_;
    ProblemCardPicture card_;
    PictureBox *keypad_ = nullptr;
    std::array<ColorButton *, 10> digitKeys_{};
    ColorButton *pointKey_ = nullptr;
    ColorButton *clearKey_ = nullptr;
    ColorButton *checkButton_ = nullptr;
    ColorButton *previousAnswer_ = nullptr;
    ColorButton *menuButton_ = nullptr;
    AnswerBox *answerBox_ = nullptr;

    PictureBox *levelMenu_ = nullptr;
    std::array<ColorButton *, 10> levelButtons_{};

    PictureBox *signIn_ = nullptr;
    QLabel *signInPrompt_ = nullptr;
    QLineEdit *nameBox_ = nullptr;
    QGroupBox *setSizeFrame_ = nullptr;
    std::array<QRadioButton *, 3> setSizeOptions_{};
    ColorButton *startButton_ = nullptr;
    ColorButton *kanaButton_ = nullptr;
    KanaTable *kanaTable_ = nullptr;

    PictureBox *perfectBanner_ = nullptr;
    ColorButton *perfectMenuButton_ = nullptr;
    PictureBox *endBanner_ = nullptr;
    QLabel *caption_ = nullptr;
    QString captionText_; // as the drill gave it, before fitting
    ColorButton *endMenuButton_ = nullptr;
};

} // namespace mirutana::ui
