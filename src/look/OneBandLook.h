/*
 * Holds the one-band layout in the form Named.h expects: two field lists made into the structs
 * OneBandPlaces and UprightPanels, and the entry list MIRUTANA_LOOK_ONE_BAND, which hands each
 * named value to the macro it is given. Applied to MIRUTANA_LOOK_CONSTANT at the end, the list
 * makes kUpright, kSideways, kKeyCells and kUprightPanels in this namespace. LookEntries.h applies
 * the same list again, so the JSON and the TypeScript see a "oneBand" object with the keys
 * upright, sideways, keyCells and uprightPanels. An entry added to the list reaches the constants,
 * the JSON and the types at once, but a new field needs a type the writers know.
 */
#pragma once

#include "look/Named.h"
#include "look/Point.h"
#include "look/Rect.h"
#include "look/Size.h"

#include <array>

// The web edition's layout for one pupil on a device of their own (a
// tablet or a phone): band 1 alone, laid out anew for the screen held
// upright or sideways, in pixels of its own that the page scales as a
// whole to the screen (never narrower than the least width, never lower
// than its height; the rest of a taller screen is the band's). Font sizes
// are in those pixels. The desktop's three bands are DrillLook.h.
namespace mirutana::look::oneband {

// The places of one band held one way. workAtFoot: whether the answer
// box, the keypad and the buttons beside it stand at the band's foot: then
// each one's top is its gap above that foot plus its height, its place
// given as (left, gap below, width, height). desktopPanels: whether the
// panels keep the desktop's places within them (their box then fills the
// band), or are laid out anew (kUprightPanels). A picture of no width is
// not shown; the band reaches down to the area's foot.
#define MIRUTANA_LOOK_ONE_BAND_PLACES(X)                                                                               \
    X(Size, least)                                                                                                     \
    X(Rect, heading)                                                                                                   \
    X(int, headingPixels)                                                                                              \
    X(Rect, recordViewerButton)                                                                                        \
    X(Rect, quitButton)                                                                                                \
    X(int, buttonPixels)                                                                                               \
    X(Rect, picture)                                                                                                   \
    X(Point, bandAt)                                                                                                   \
    X(Rect, card)                                                                                                      \
    X(Point, scoreLineAt)                                                                                              \
    X(int, scoreLinePixels)                                                                                            \
    X(Point, promptAt)                                                                                                 \
    X(int, promptPixels)                                                                                               \
    X(Point, problemAt)                                                                                                \
    X(Point, markAt)                                                                                                   \
    X(bool, workAtFoot)                                                                                                \
    X(Rect, answerBox)                                                                                                 \
    X(Rect, keypad)                                                                                                    \
    X(Size, keySize)                                                                                                   \
    X(Size, keyPitch)                                                                                                  \
    X(Rect, checkButton)                                                                                               \
    X(Rect, previousAnswerButton)                                                                                      \
    X(Rect, menuButton)                                                                                                \
    X(bool, desktopPanels)
// With workAtFoot, a place's second number is its gap above the band's foot. Upright's keypad {4,
// 4, 252, 248} ends 4 above the foot and starts 252 above it, and the answer box {4, 264, 250, 56}
// runs from 320 above the foot down to 264 above it. The column beside the keypad follows the same
// rule: check fills 4 to 124 above the foot, the previous answer 132 to 188, the menu 196 to 252.
// The keypad's size is the key size plus two (across) or three (down) pitches for the 3 by 4 cells
// of kKeyCells: 80 + 2×86 = 252 and 56 + 3×64 = 248 in Upright, and 300 by 460 in Sideways.
MIRUTANA_LOOK_STRUCT(OneBandPlaces, MIRUTANA_LOOK_ONE_BAND_PLACES)

using SetSizeOptionPlaces = std::array<Rect, 3>;

// The panels held upright, within the band's width: the level buttons in
// one column, the sign-in panel's parts below one another, the hiragana
// table turned (its columns as rows; the key pitch along a row, then from
// one row to the next), the banners' pictures across the width with the
// caption below on a ground of its own. The set size's options lie within
// its frame, below its caption.
#define MIRUTANA_LOOK_UPRIGHT_PANELS(X)                                                                                \
    X(Rect, firstLevelButton)                                                                                          \
    X(int, levelButtonPitch)                                                                                           \
    X(Rect, signInPrompt)                                                                                              \
    X(int, signInPromptPixels)                                                                                         \
    X(Rect, nameBox)                                                                                                   \
    X(Rect, kanaButton)                                                                                                \
    X(Rect, setSizeFrame)                                                                                              \
    X(SetSizeOptionPlaces, setSizeOptions)                                                                             \
    X(Rect, startButton)                                                                                               \
    X(Point, kanaGridAt)                                                                                               \
    X(Size, kanaKeySize)                                                                                               \
    X(Size, kanaKeyPitch)                                                                                              \
    X(Rect, kanaName)                                                                                                  \
    X(Rect, kanaDelete)                                                                                                \
    X(Rect, kanaDone)                                                                                                  \
    X(Rect, bannerPicture)                                                                                             \
    X(Rect, caption)                                                                                                   \
    X(int, captionPixels)                                                                                              \
    X(Rect, endMenuButton)                                                                                             \
    X(Rect, perfectMenuButton)
// Used where desktopPanels is false, as in Upright, whose width (least 390) these parts keep
// within. Each set-size option lies inside setSizeFrame {8, 160, 170, 160}: the options' tops of
// 16, 60 and 104, each 36 high, leave 8 between one option and the next, and the last ends at 140,
// within the frame's height. Each pitch is its size plus a 4-pixel gap, as 42 + 4 = 46 for the
// level buttons and 46 + 4 by 38 + 4 for the kana keys. The kana table's three buttons stand in
// one column at left 262, 124 wide, as Upright's check button does.
MIRUTANA_LOOK_STRUCT(UprightPanels, MIRUTANA_LOOK_UPRIGHT_PANELS)

#define MIRUTANA_LOOK_ONE_BAND(X)                                                                                      \
    /* Held upright: the card above, the answer box and the keypad below. */                                           \
    X(Upright, OneBandPlaces{                                                                                          \
                   .least = {390, 600},                                                                                \
                   .heading = {4, 4, 382, 32},                                                                         \
                   .headingPixels = 20,                                                                                \
                   .recordViewerButton = {4, 40, 200, 44},                                                             \
                   .quitButton = {286, 40, 100, 44},                                                                   \
                   .buttonPixels = 20,                                                                                 \
                   .picture = {0, 0, 0, 0},                                                                            \
                   .bandAt = {0, 88},                                                                                  \
                   .card = {4, 0, 382, 140},                                                                           \
                   .scoreLineAt = {12, 10},                                                                            \
                   .scoreLinePixels = 16,                                                                              \
                   .promptAt = {12, 38},                                                                               \
                   .promptPixels = 24,                                                                                 \
                   .problemAt = {52, 84},                                                                              \
                   .markAt = {14, 84},                                                                                 \
                   .workAtFoot = true,                                                                                 \
                   .answerBox = {4, 264, 250, 56},                                                                     \
                   .keypad = {4, 4, 252, 248},                                                                         \
                   .keySize = {80, 56},                                                                                \
                   .keyPitch = {86, 64},                                                                               \
                   .checkButton = {262, 4, 124, 120},                                                                  \
                   .previousAnswerButton = {262, 132, 124, 56},                                                        \
                   .menuButton = {262, 196, 124, 56},                                                                  \
                   .desktopPanels = false,                                                                             \
               })                                                                                                      \
    /* Held sideways: the card and the keypad side by side. */                                                         \
    X(Sideways, OneBandPlaces{                                                                                         \
                    .least = {1000, 640},                                                                              \
                    .heading = {8, 4, 420, 44},                                                                        \
                    .headingPixels = 32,                                                                               \
                    .recordViewerButton = {560, 4, 220, 48},                                                           \
                    .quitButton = {860, 4, 132, 48},                                                                   \
                    .buttonPixels = 24,                                                                                \
                    .picture = {360, 390, 173, 190},                                                                   \
                    .bandAt = {0, 60},                                                                                 \
                    .card = {8, 0, 560, 230},                                                                          \
                    .scoreLineAt = {20, 14},                                                                           \
                    .scoreLinePixels = 24,                                                                             \
                    .promptAt = {20, 64},                                                                              \
                    .promptPixels = 32,                                                                                \
                    .problemAt = {90, 140},                                                                            \
                    .markAt = {44, 140},                                                                               \
                    .workAtFoot = false,                                                                               \
                    .answerBox = {8, 246, 320, 64},                                                                    \
                    .keypad = {596, 0, 300, 460},                                                                      \
                    .keySize = {92, 106},                                                                              \
                    .keyPitch = {104, 118},                                                                            \
                    .checkButton = {900, 236, 92, 224},                                                                \
                    .previousAnswerButton = {900, 118, 92, 106},                                                       \
                    .menuButton = {900, 0, 92, 106},                                                                   \
                    .desktopPanels = true,                                                                             \
                })                                                                                                     \
    /* The keypad's keys as a telephone's, in the keypad's order (the */                                               \
    /* digits 0 to 9, the decimal point, clear): their column and row. */                                              \
    X(KeyCells, std::to_array<Point>({                                                                                 \
                    {0, 3},                                                                                            \
                    {0, 2},                                                                                            \
                    {1, 2},                                                                                            \
                    {2, 2},                                                                                            \
                    {0, 1},                                                                                            \
                    {1, 1},                                                                                            \
                    {2, 1},                                                                                            \
                    {0, 0},                                                                                            \
                    {1, 0},                                                                                            \
                    {2, 0},                                                                                            \
                    {1, 3},                                                                                            \
                    {2, 3},                                                                                            \
                }))                                                                                                    \
    X(UprightPanels, UprightPanels{                                                                                    \
                         .firstLevelButton = {4, 6, 382, 42},                                                          \
                         .levelButtonPitch = 46,                                                                       \
                         .signInPrompt = {8, 8, 374, 72},                                                              \
                         .signInPromptPixels = 24,                                                                     \
                         .nameBox = {8, 90, 250, 56},                                                                  \
                         .kanaButton = {266, 90, 116, 56},                                                             \
                         .setSizeFrame = {8, 160, 170, 160},                                                           \
                         .setSizeOptions = {{{12, 16, 140, 36}, {12, 60, 140, 36}, {12, 104, 150, 36}}},               \
                         .startButton = {196, 190, 186, 64},                                                           \
                         .kanaGridAt = {4, 4},                                                                         \
                         .kanaKeySize = {46, 38},                                                                      \
                         .kanaKeyPitch = {50, 42},                                                                     \
                         .kanaName = {262, 4, 124, 56},                                                                \
                         .kanaDelete = {262, 68, 124, 60},                                                             \
                         .kanaDone = {262, 136, 124, 80},                                                              \
                         .bannerPicture = {4, 4, 382, 107},                                                            \
                         .caption = {4, 118, 382, 44},                                                                 \
                         .captionPixels = 24,                                                                          \
                         .endMenuButton = {4, 174, 200, 56},                                                           \
                         .perfectMenuButton = {4, 124, 200, 56},                                                       \
                     })
MIRUTANA_LOOK_ONE_BAND(MIRUTANA_LOOK_CONSTANT)

} // namespace mirutana::look::oneband
