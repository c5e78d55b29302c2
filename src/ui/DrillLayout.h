#pragma once

#include "ui/DrillLettering.h"
#include "ui/FontCatalog.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Every place, size, colour and font of the main window, in one place. Band
// places are relative to the band's panel, which lies at bandOrigin(b) on
// the canvas; everything else is relative to the canvas, which lies at
// kCanvasAt in the window.
namespace mirutana::layout {

// The window and its canvas.
inline constexpr QSize kWindowOuterSize{1024, 740};
inline const QColor kWindowBackground{192, 255, 192};
inline constexpr QPoint kCanvasAt{8, 2};
inline constexpr QSize kCanvasSize{1009, 713};
inline const QColor kCanvasBackground{255, 255, 192};

// The window's own font; everything printed on the canvas (DrillLettering.h).
inline QFont windowFont() { return FontCatalog::font(kWindowLettering); }
inline QFont canvasFont() { return FontCatalog::font(kCanvasLettering); }

inline const QColor kPaleGreen{192, 255, 192};
inline const QColor kPaleCyan{192, 255, 255};
inline const QColor kPaleRed{255, 192, 192};
inline const QColor kPaleBlue{192, 192, 255};
inline const QColor kApricot{255, 224, 192};

// The row above the bands.
inline constexpr QRect kHeadingPlace{8, 4, 368, 37};
inline constexpr QRect kRecordViewerButtonPlace{388, 4, 197, 37};
inline constexpr QRect kQuitButtonPlace{860, 4, 137, 37};

// The children's pictures beside the bands.
struct Picture {
    const char *artwork;
    QRect place;
};
inline constexpr std::array<Picture, 3> kPictures{{
    {"girl", {804, 52, 173, 190}},
    {"boy", {776, 248, 226, 239}},
    {"children", {772, 484, 213, 227}},
}};

// The bands: one panel each, 220 pixels apart; band 1's panel starts 48
// pixels below the canvas's top.
inline constexpr int kBandPitch = 220;
inline constexpr QSize kBandSize{770, 220};
inline constexpr QPoint bandOrigin(int band) { return {0, 48 + kBandPitch * (band - 1)}; }

// The work controls.
inline constexpr QRect kKeypadPlace{32, 152, 465, 41};
inline constexpr int kDigitKeyPitch = 36;
inline constexpr QSize kKeySize{37, 37};
inline constexpr QRect kPointKeyPlace{360, 0, 37, 37}; // within the keypad
inline constexpr QRect kClearKeyPlace{396, 0, 65, 37};
inline constexpr QRect kCheckButtonPlace{500, 152, 80, 39};
inline constexpr QRect kPreviousAnswerPlace{584, 152, 69, 40};
inline constexpr QRect kMenuButtonPlace{656, 152, 105, 39};
inline constexpr QRect kAnswerBoxPlace{588, 100, 156, 44};
inline const QColor kNewProblemPink{255, 200, 200};

// The card on the canvas and what is printed on it.
inline constexpr QRect kCardPlace{20, 12, 750, 200}; // drawn with rounded corners
inline constexpr int kCardCornerDiameter = 30;
inline constexpr QPoint kScoreLineAt{30, 27};
inline constexpr QPoint kPromptAt{80, 72};
inline constexpr QPoint kProblemAt{150, 112};
// Beside a problem, the answer box lies this far right of its end, and a
// little lower.
inline constexpr int kAnswerBoxGap = 10;
inline constexpr int kAnswerBoxTopBesideProblem = 107;
// The mark, 40 pixels left of the problem, and the square that takes it away.
inline constexpr QPoint kMarkAt{110, 112};
inline constexpr int kMarkSquare = 26;
inline const QColor kMarkRed{255, 0, 0};

// The panels lie over the work controls.
inline constexpr QPoint kPanelAt{8, 0};
inline constexpr QSize kPanelSize{761, 213};
inline constexpr QSize kBannerSize{761, 217};
// The thin frame line inside a panel's edge: its background darker, as
// QColor::darker(160) makes it on the desktop, for the web page to draw
// the same (a test holds the window's own pixels to these).
inline const QColor kPanelFrame{159, 159, 159};       // on a white panel or banner
inline const QColor kSignInPanelFrame{159, 140, 120}; // on the apricot sign-in panel

// The level menu: levels 1 to 5 on the left, 6 to 10 on the right.
struct LevelButton {
    int left, top, height;
    const char *caption;
};
inline constexpr std::array<LevelButton, 10> kLevelButtons{{
    {44, 8, 37, "ﾚﾍﾞﾙ1 　 ０.２×６"},
    {44, 48, 37, "ﾚﾍﾞﾙ2  　３.６×７"},
    {44, 88, 37, "ﾚﾍﾞﾙ3 　 ０.２×４"},
    {44, 128, 37, "ﾚﾍﾞﾙ4 　 ０.８×５"},
    {44, 168, 37, "ﾚﾍﾞﾙ5  １７.６×８"},
    {405, 8, 37, "ﾚﾍﾞﾙ6  　　１.８×３４"},
    {405, 48, 35, "ﾚﾍﾞﾙ7  　１２.３×３１"},
    {405, 88, 37, "ﾚﾍﾞﾙ8  ４３.６×６２３"},
    {405, 128, 37, "ﾚﾍﾞﾙ9  　 １.３６×７"},
    {405, 168, 37, "ﾚﾍﾞﾙ10  ０.０２５×３"},
}};
inline constexpr int kLevelButtonWidth = 301;
// Band 1's level 8 button stands one pixel further left.
inline constexpr int kBand1Level8Left = 404;
inline const std::array<QColor, 3> kLevelColours{kPaleGreen, kPaleCyan, kApricot};

// The sign-in panel.
inline constexpr QRect kSignInPromptPlace{48, 36, 637, 35};
inline constexpr QRect kNameBoxPlace{184, 116, 233, 45};
inline constexpr std::array<QPoint, 3> kSetSizeFrameAt{{{428, 76}, {432, 72}, {432, 76}}};
inline constexpr QSize kSetSizeFrameSize{141, 129};
// Its etched line, the room above the line for the caption, the caption's
// place and blank on either side, and (enlarged) its options' round marks.
inline constexpr int kSetSizeFrameBorder = 2;
inline constexpr int kSetSizeFrameTitleRoom = 12;
inline constexpr int kSetSizeFrameTitleLeft = 8;
inline constexpr int kSetSizeFrameTitlePadding = 2;
inline constexpr int kSetSizeOptionMark = 13;
struct SetSizeOption {
    const char *caption;
    QRect place;
    int size;
};
inline constexpr std::array<SetSizeOption, 3> kSetSizeOptions{{
    {"５問", {20, 28, 77, 25}, 5},
    {"８問", {20, 60, 77, 21}, 8},
    {"１０問", {20, 92, 85, 25}, 10},
}};
inline constexpr std::array<int, 3> kStartButtonTop{112, 132, 116};
inline constexpr int kStartButtonLeft = 584;
inline constexpr QSize kStartButtonSize{149, 45};

// The hiragana table, over the sign-in panel, for a name without a
// keyboard; its button stands beside the name box on a touch screen.
inline constexpr QRect kKanaButtonPlace{96, 116, 80, 45};
inline const QColor kKanaButtonColour{232, 204, 175}; // the apricot a little darker
inline constexpr QPoint kKanaGridAt{6, 4};
inline constexpr QSize kKanaKeySize{48, 38};
inline constexpr QSize kKanaKeyPitch{52, 41};
// Column by column, as children learn them; "　" leaves a place empty.
inline constexpr std::array<const char *, 11> kKanaColumns{{
    "あいうえお",
    "かきくけこ",
    "さしすせそ",
    "たちつてと",
    "なにぬねの",
    "はひふへほ",
    "まみむめも",
    "や　ゆ　よ",
    "らりるれろ",
    "わ　を　ん",
    "゛゜小ー　",
}};
inline constexpr QRect kKanaNamePlace{586, 4, 167, 56};
inline constexpr QRect kKanaDeletePlace{586, 64, 167, 60};
inline constexpr QRect kKanaDonePlace{586, 128, 167, 80};

// The banners.
inline constexpr QSize kPerfectPictureSize{756, 211};
inline constexpr QPoint kPerfectPictureAt{2, 3};
inline constexpr QSize kEndPictureSize{758, 213};
inline constexpr QPoint kEndPictureAt{1, 2};
inline constexpr std::array<QPoint, 3> kCaptionAt{{{16, 12}, {20, 8}, {24, 8}}};
inline constexpr QSize kCaptionSize{105, 35};
// The pale field of the picture that the caption stands on.
inline constexpr QRect kCaptionField{9, 8, 340, 46};
inline constexpr std::array<int, 3> kEndMenuButtonTop{20, 16, 20};
inline constexpr int kEndMenuButtonLeft = 572;
inline constexpr QSize kEndMenuButtonSize{125, 37};
inline constexpr std::array<QPoint, 3> kPerfectMenuButtonAt{{{552, 24}, {544, 28}, {560, 20}}};
inline constexpr QSize kPerfectMenuButtonSize{145, 45};

// The record viewer, as large as the window, over it.
inline constexpr QSize kRecordViewerSize{1024, 740};
inline constexpr QRect kRecordTextPlace{4, 4, 709, 725};
inline constexpr QRect kRecordBackButtonPlace{752, 4, 245, 65};
inline constexpr QRect kRecordListPlace{752, 76, 245, 374};

} // namespace mirutana::layout
