#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// The web edition's layout for one pupil on a device of their own (a
// tablet or a phone): band 1 alone, laid out anew for the screen held
// upright or sideways, in pixels of its own that the page scales as a
// whole to the screen (never narrower than kLeast's width, never lower
// than its height; the rest of a taller screen is the band's). Font sizes
// are in those pixels. The desktop's three bands are DrillLayout.h.
namespace mirutana::layout::oneband {

struct Places {
    QSize least; // the width, and the least height
    QRect heading;
    int headingPixels;
    QRect recordViewerButton;
    QRect quitButton;
    int buttonPixels;
    QRect picture; // band 1's picture; no width: not shown
    QPoint bandAt; // the band reaches down to the area's foot
    QRect card;
    QPoint scoreLineAt;
    int scoreLinePixels;
    QPoint promptAt;
    int promptPixels;
    QPoint problemAt;
    QPoint markAt;
    // Whether the answer box, the keypad and the buttons beside it stand
    // at the band's foot: then each one's top is its gap above that foot
    // plus its height, its place given as (left, gap below, width, height).
    bool workAtFoot;
    QRect answerBox;
    QRect keypad;
    QSize keySize;
    QSize keyPitch;
    QRect checkButton;
    QRect previousAnswerButton;
    QRect menuButton;
    // Whether the panels keep the desktop's places within them (their box
    // then fills the band), or are laid out anew (kUprightPanels).
    bool desktopPanels;
};

// The keypad's keys as a telephone's, in the keypad's order (the digits 0
// to 9, the decimal point, clear): their column and row.
inline constexpr std::array<QPoint, 12> kKeyCells{{
    {0, 3},
    {0, 2},
    {1, 2},
    {2, 2},
    {0, 1},
    {1, 1},
    {2, 1},
    {0, 0},
    {1, 0},
    {2, 0},
    {1, 3},
    {2, 3},
}};

// Held upright: the card above, the answer box and the keypad below.
inline constexpr Places kUpright{
    .least = {390, 600},
    .heading = {4, 4, 382, 32},
    .headingPixels = 20,
    .recordViewerButton = {4, 40, 200, 44},
    .quitButton = {286, 40, 100, 44},
    .buttonPixels = 20,
    .picture = {0, 0, 0, 0},
    .bandAt = {0, 88},
    .card = {4, 0, 382, 140},
    .scoreLineAt = {12, 10},
    .scoreLinePixels = 16,
    .promptAt = {12, 38},
    .promptPixels = 24,
    .problemAt = {52, 84},
    .markAt = {14, 84},
    .workAtFoot = true,
    .answerBox = {4, 264, 250, 56},
    .keypad = {4, 4, 252, 248},
    .keySize = {80, 56},
    .keyPitch = {86, 64},
    .checkButton = {262, 4, 124, 120},
    .previousAnswerButton = {262, 132, 124, 56},
    .menuButton = {262, 196, 124, 56},
    .desktopPanels = false,
};

// Held sideways: the card and the keypad side by side.
inline constexpr Places kSideways{
    .least = {1000, 640},
    .heading = {8, 4, 420, 44},
    .headingPixels = 32,
    .recordViewerButton = {560, 4, 220, 48},
    .quitButton = {860, 4, 132, 48},
    .buttonPixels = 24,
    .picture = {360, 390, 173, 190},
    .bandAt = {0, 60},
    .card = {8, 0, 560, 230},
    .scoreLineAt = {20, 14},
    .scoreLinePixels = 24,
    .promptAt = {20, 64},
    .promptPixels = 32,
    .problemAt = {90, 140},
    .markAt = {44, 140},
    .workAtFoot = false,
    .answerBox = {8, 246, 320, 64},
    .keypad = {596, 0, 300, 460},
    .keySize = {92, 106},
    .keyPitch = {104, 118},
    .checkButton = {900, 236, 92, 224},
    .previousAnswerButton = {900, 118, 92, 106},
    .menuButton = {900, 0, 92, 106},
    .desktopPanels = true,
};

// The panels held upright, within the band's width: the level buttons in
// one column, the sign-in panel's parts below one another, the hiragana
// table turned (its columns as rows), the banners' pictures across the
// width with the caption below on a ground of its own.
struct UprightPanels {
    QRect firstLevelButton;
    int levelButtonPitch;
    QRect signInPrompt;
    int signInPromptPixels;
    QRect nameBox;
    QRect kanaButton;
    QRect setSizeFrame;
    std::array<QRect, 3> setSizeOptions; // within the frame, below its caption
    QRect startButton;
    QPoint kanaGridAt;
    QSize kanaKeySize;
    QSize kanaKeyPitch; // along a row of the table (a column of the desktop's), and from one row to the next
    QRect kanaName;
    QRect kanaDelete;
    QRect kanaDone;
    QRect bannerPicture;
    QRect caption;
    int captionPixels;
    QRect endMenuButton;
    QRect perfectMenuButton;
};
inline constexpr UprightPanels kUprightPanels{
    .firstLevelButton = {4, 6, 382, 42},
    .levelButtonPitch = 46,
    .signInPrompt = {8, 8, 374, 72},
    .signInPromptPixels = 24,
    .nameBox = {8, 90, 250, 56},
    .kanaButton = {266, 90, 116, 56},
    .setSizeFrame = {8, 160, 170, 160},
    .setSizeOptions = {{{12, 16, 140, 36}, {12, 60, 140, 36}, {12, 104, 150, 36}}},
    .startButton = {196, 190, 186, 64},
    .kanaGridAt = {4, 4},
    .kanaKeySize = {46, 38},
    .kanaKeyPitch = {50, 42},
    .kanaName = {262, 4, 124, 56},
    .kanaDelete = {262, 68, 124, 60},
    .kanaDone = {262, 136, 124, 80},
    .bannerPicture = {4, 4, 382, 107},
    .caption = {4, 118, 382, 44},
    .captionPixels = 24,
    .endMenuButton = {4, 174, 200, 56},
    .perfectMenuButton = {4, 124, 200, 56},
};

} // namespace mirutana::layout::oneband
