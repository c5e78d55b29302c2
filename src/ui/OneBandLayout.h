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
    {0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}, {1, 3}, {2, 3},
}};

// Held upright: the card above, the answer box and the keypad below.
inline constexpr Places kUpright{
    {390, 600},
    {4, 4, 382, 32},
    20,
    {4, 40, 200, 44},
    {286, 40, 100, 44},
    20,
    {0, 0, 0, 0},
    {0, 88},
    {4, 0, 382, 140},
    {12, 10},
    16,
    {12, 38},
    24,
    {52, 84},
    {14, 84},
    true,
    {4, 264, 250, 56},
    {4, 4, 252, 248},
    {80, 56},
    {86, 64},
    {262, 4, 124, 120},
    {262, 132, 124, 56},
    {262, 196, 124, 56},
    false,
};

// Held sideways: the card and the keypad side by side.
inline constexpr Places kSideways{
    {1000, 640},
    {8, 4, 420, 44},
    32,
    {560, 4, 220, 48},
    {860, 4, 132, 48},
    24,
    {360, 390, 173, 190},
    {0, 60},
    {8, 0, 560, 230},
    {20, 14},
    24,
    {20, 64},
    32,
    {90, 140},
    {44, 140},
    false,
    {8, 246, 320, 64},
    {596, 0, 300, 460},
    {92, 106},
    {104, 118},
    {900, 236, 92, 224},
    {900, 118, 92, 106},
    {900, 0, 92, 106},
    true,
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
    {4, 6, 382, 42},
    46,
    {8, 8, 374, 72},
    24,
    {8, 90, 250, 56},
    {266, 90, 116, 56},
    {8, 160, 170, 160},
    {{{12, 16, 140, 36}, {12, 60, 140, 36}, {12, 104, 150, 36}}},
    {196, 190, 186, 64},
    {4, 4},
    {46, 38},
    {50, 42},
    {262, 4, 124, 56},
    {262, 68, 124, 60},
    {262, 136, 124, 80},
    {4, 4, 382, 107},
    {4, 118, 382, 44},
    24,
    {4, 174, 200, 56},
    {4, 124, 200, 56},
};

} // namespace mirutana::layout::oneband
