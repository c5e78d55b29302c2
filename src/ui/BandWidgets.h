#pragma once

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace mirutana {

class AnswerBox;
class ColorButton;
class PictureBox;

// The controls of one band: member b − 1 of every control group.
struct BandWidgets {
    // Work controls lying on the canvas.
    PictureBox *keypad = nullptr;              // Picture6
    std::array<ColorButton *, 10> digitKeys{}; // Command6, indexed by digit
    ColorButton *pointKey = nullptr;           // Command11 "．"
    ColorButton *clearKey = nullptr;           // Command7 "けす"
    ColorButton *checkButton = nullptr;        // Command5 "ﾁｪｯｸ"
    ColorButton *previousAnswer = nullptr;     // Command21 "前解答"
    ColorButton *menuButton = nullptr;         // Command18 "メニュー"
    AnswerBox *answerBox = nullptr;            // Text1

    // Sign-in panel.
    PictureBox *signIn = nullptr;                   // Picture8
    QLabel *signInPrompt = nullptr;                 // Label3
    QLineEdit *nameBox = nullptr;                   // Text2
    QGroupBox *setSizeFrame = nullptr;              // Frame1 "出題数"
    std::array<QRadioButton *, 3> setSizeOptions{}; // Option1..3: 5, 8, 10 problems
    ColorButton *startButton = nullptr;             // Command19 "スタート"

    // Level menu: levelButtons[level − 1].
    PictureBox *levelMenu = nullptr;              // Picture5
    std::array<ColorButton *, 10> levelButtons{}; // Command1, 3, 4, 9, 12 .. 17

    // Banners.
    PictureBox *endBanner = nullptr;          // Picture7 "おわり"
    QLabel *caption = nullptr;                // Label2
    ColorButton *endMenuButton = nullptr;     // Command2
    PictureBox *perfectBanner = nullptr;      // Picture9 "全問正解"
    ColorButton *perfectMenuButton = nullptr; // Command10
};

} // namespace mirutana
