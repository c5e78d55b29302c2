/*
 * Holds the main window's places, sizes and colours as X-macro lists, each entry a name and a
 * constexpr value; expanding a list with MIRUTANA_LOOK_CONSTANT makes one constant per entry with
 * a k prefix, as kBandPitch and kSetSizeOptions show. Picture, LevelButton and SetSizeOption
 * records are built the same way from field lists with MIRUTANA_LOOK_STRUCT. The four place lists
 * are expanded in the order shown because later entries read earlier constants: bandOrigin needs
 * kBandPitch, and kLevelColours needs kPaleGreen, kPaleCyan and kApricot. MIRUTANA_LOOK_PLACES
 * chains the same four lists so a writer can pass its own X and visit every entry. Static checks
 * at the end tie the set size options to the rules and the level captions to the level buttons.
 */
#pragma once

#include "look/Colour.h"
#include "look/Named.h"
#include "look/Point.h"
#include "look/Rect.h"
#include "look/Size.h"
#include "rules/SetRules.h"

#include <array>

// Every place, size and colour of the main window, in one place. Band
// places are relative to the band's panel, which lies at bandOrigin(b) on
// the canvas; everything else is relative to the canvas, which lies at
// kCanvasAt in the window. The captions and lettering are DrillLettering.h.
namespace mirutana::look {

// A child's picture beside a band.
#define MIRUTANA_LOOK_PICTURE(X)                                                                                       \
    X(const char *, artwork)                                                                                           \
    X(Rect, place)
// The three kPictures entries below start at x 804, 776 and 772 on the canvas, all right of the
// 770-pixel kBandSize width of a band panel at x 0, so a picture never lies under a band's
// controls. Their tops, 52, 248 and 484, sit a few pixels below the band tops 48, 268 and 488 that
// bandOrigin gives for bands 1 to 3.
MIRUTANA_LOOK_STRUCT(Picture, MIRUTANA_LOOK_PICTURE)

// A button of the level menu, kLevelButtonWidth wide.
#define MIRUTANA_LOOK_LEVEL_BUTTON(X)                                                                                  \
    X(int, left)                                                                                                       \
    X(int, top)                                                                                                        \
    X(int, height)
MIRUTANA_LOOK_STRUCT(LevelButton, MIRUTANA_LOOK_LEVEL_BUTTON)

// An option of the set size, within its frame.
#define MIRUTANA_LOOK_SET_SIZE_OPTION(X)                                                                               \
    X(const char *, caption)                                                                                           \
    X(Rect, place)                                                                                                     \
    X(int, size)
MIRUTANA_LOOK_STRUCT(SetSizeOption, MIRUTANA_LOOK_SET_SIZE_OPTION)

#define MIRUTANA_LOOK_WINDOW(X)                                                                                        \
    /* The window and its canvas. */                                                                                   \
    X(WindowOuterSize, Size{1024, 740})                                                                                \
    X(WindowBackground, Colour{192, 255, 192})                                                                         \
    X(CanvasAt, Point{8, 2})                                                                                           \
    X(CanvasSize, Size{1009, 713})                                                                                     \
    X(CanvasBackground, Colour{255, 255, 192})                                                                         \
    X(PaleGreen, Colour{192, 255, 192})                                                                                \
    X(PaleCyan, Colour{192, 255, 255})                                                                                 \
    X(PaleRed, Colour{255, 192, 192})                                                                                  \
    X(PaleBlue, Colour{192, 192, 255})                                                                                 \
    X(Apricot, Colour{255, 224, 192})                                                                                  \
    /* The row above the bands. */                                                                                     \
    X(HeadingPlace, Rect{8, 4, 368, 37})                                                                               \
    X(RecordViewerButtonPlace, Rect{388, 4, 197, 37})                                                                  \
    X(QuitButtonPlace, Rect{860, 4, 137, 37})                                                                          \
    /* The children's pictures beside the bands. */                                                                    \
    X(Pictures, std::to_array<Picture>({                                                                               \
                    {"girl", {804, 52, 173, 190}},                                                                     \
                    {"boy", {776, 248, 226, 239}},                                                                     \
                    {"children", {772, 484, 213, 227}},                                                                \
                }))                                                                                                    \
    /* The bands: one panel each, 220 pixels apart. */                                                                 \
    X(BandPitch, 220)                                                                                                  \
    X(BandSize, Size{770, 220})
MIRUTANA_LOOK_WINDOW(MIRUTANA_LOOK_CONSTANT)

// Band 1's panel starts 48 pixels below the canvas's top.
constexpr Point bandOrigin(int band) { return {0, 48 + kBandPitch * (band - 1)}; }

// bandOrigin(1), (2) and (3) give y 48, 268 and 488, so band 3 ends at 488 + 220 = 708, inside the
// canvas's 713-pixel height. Within the keypad, kPointKeyPlace's left of 360 is ten steps of the
// 36-pixel kDigitKeyPitch, and the clear key runs from 396 to 396 + 65 = 461, inside the keypad's
// width of 465. The card ends at 20 + 750 = 770, the band's own width.
#define MIRUTANA_LOOK_BAND(X)                                                                                          \
    X(BandOrigins, std::array{bandOrigin(1), bandOrigin(2), bandOrigin(3)})                                            \
    /* The work controls; the point key and the clear key within the keypad. */                                        \
    X(KeypadPlace, Rect{32, 152, 465, 41})                                                                             \
    X(DigitKeyPitch, 36)                                                                                               \
    X(KeySize, Size{37, 37})                                                                                           \
    X(PointKeyPlace, Rect{360, 0, 37, 37})                                                                             \
    X(ClearKeyPlace, Rect{396, 0, 65, 37})                                                                             \
    X(CheckButtonPlace, Rect{500, 152, 80, 39})                                                                        \
    X(PreviousAnswerPlace, Rect{584, 152, 69, 40})                                                                     \
    X(MenuButtonPlace, Rect{656, 152, 105, 39})                                                                        \
    X(AnswerBoxPlace, Rect{588, 100, 156, 44})                                                                         \
    X(NewProblemPink, Colour{255, 200, 200})                                                                           \
    /* The card on the canvas, drawn with rounded corners, and what is */                                              \
    /* printed on it. */                                                                                               \
    X(CardPlace, Rect{20, 12, 750, 200})                                                                               \
    X(CardCornerDiameter, 30)                                                                                          \
    X(ScoreLineAt, Point{30, 27})                                                                                      \
    X(PromptAt, Point{80, 72})                                                                                         \
    X(ProblemAt, Point{150, 112})                                                                                      \
    /* Beside a problem, the answer box lies this far right of its end, */                                             \
    /* and a little lower. */                                                                                          \
    X(AnswerBoxGap, 10)                                                                                                \
    X(AnswerBoxTopBesideProblem, 107)                                                                                  \
    /* The mark, 40 pixels left of the problem, and the square that takes */                                           \
    /* it away. */                                                                                                     \
    X(MarkAt, Point{110, 112})                                                                                         \
    X(MarkSquare, 26)                                                                                                  \
    X(MarkRed, Colour{255, 0, 0})                                                                                      \
    /* The panels lie over the work controls. */                                                                       \
    X(PanelAt, Point{8, 0})                                                                                            \
    X(PanelSize, Size{761, 213})                                                                                       \
    X(BannerSize, Size{761, 217})                                                                                      \
    /* The thin frame line inside a panel's edge: its background darker, */                                            \
    /* as QColor::darker(160) makes it on the desktop, for the web page to */                                          \
    /* draw the same (a test holds the window's own pixels to these): on a */                                          \
    /* white panel or banner, and on the apricot sign-in panel. */                                                     \
    X(PanelFrame, Colour{159, 159, 159})                                                                               \
    X(SignInPanelFrame, Colour{159, 140, 120})
// Expanding here, after the window list, lets kBandOrigins call bandOrigin with kBandPitch already
// defined; moving this line above the window list would leave those names undeclared. A panel at x
// 8 and 761 wide ends at 769, one pixel inside the 770-pixel band, and a banner is four pixels
// taller than a panel. The arrays kSetSizeFrameAt, kStartButtonTop, kCaptionAt, kEndMenuButtonTop
// and kPerfectMenuButtonAt each hold three entries, as many as kBandOrigins and kLevelColours.
MIRUTANA_LOOK_BAND(MIRUTANA_LOOK_CONSTANT)

#define MIRUTANA_LOOK_PANELS(X)                                                                                        \
    /* The level menu: levels 1 to 5 on the left, 6 to 10 on the right. */                                             \
    X(LevelButtons, std::to_array<LevelButton>({                                                                       \
                        {44, 8, 37},                                                                                   \
                        {44, 48, 37},                                                                                  \
                        {44, 88, 37},                                                                                  \
                        {44, 128, 37},                                                                                 \
                        {44, 168, 37},                                                                                 \
                        {405, 8, 37},                                                                                  \
                        {405, 48, 35},                                                                                 \
                        {405, 88, 37},                                                                                 \
                        {405, 128, 37},                                                                                \
                        {405, 168, 37},                                                                                \
                    }))                                                                                                \
    X(LevelCaptions, std::to_array<const char *>({                                                                     \
                         "ﾚﾍﾞﾙ1 　 ０.２×６",                                                                          \
                         "ﾚﾍﾞﾙ2  　３.６×７",                                                                          \
                         "ﾚﾍﾞﾙ3 　 ０.２×４",                                                                          \
                         "ﾚﾍﾞﾙ4 　 ０.８×５",                                                                          \
                         "ﾚﾍﾞﾙ5  １７.６×８",                                                                          \
                         "ﾚﾍﾞﾙ6  　　１.８×３４",                                                                      \
                         "ﾚﾍﾞﾙ7  　１２.３×３１",                                                                      \
                         "ﾚﾍﾞﾙ8  ４３.６×６２３",                                                                      \
                         "ﾚﾍﾞﾙ9  　 １.３６×７",                                                                       \
                         "ﾚﾍﾞﾙ10  ０.０２５×３",                                                                       \
                     }))                                                                                               \
    X(LevelButtonWidth, 301)                                                                                           \
    /* Band 1's level 8 button stands one pixel further left. */                                                       \
    X(Band1Level8Left, 404)                                                                                            \
    X(LevelColours, std::array{kPaleGreen, kPaleCyan, kApricot})                                                       \
    /* The sign-in panel. */                                                                                           \
    X(SignInPromptPlace, Rect{48, 36, 637, 35})                                                                        \
    X(NameBoxPlace, Rect{184, 116, 233, 45})                                                                           \
    X(SetSizeFrameAt, std::array{Point{428, 76}, Point{432, 72}, Point{432, 76}})                                      \
    X(SetSizeFrameSize, Size{141, 129})                                                                                \
    /* Its etched line, the room above the line for the caption, the */                                                \
    /* caption's place and blank on either side, and (enlarged) its */                                                 \
    /* options' round marks. */                                                                                        \
    X(SetSizeFrameBorder, 2)                                                                                           \
    X(SetSizeFrameTitleRoom, 12)                                                                                       \
    X(SetSizeFrameTitleLeft, 8)                                                                                        \
    X(SetSizeFrameTitlePadding, 2)                                                                                     \
    X(SetSizeOptionMark, 13)                                                                                           \
    X(SetSizeOptions, std::to_array<SetSizeOption>({                                                                   \
                          {"５問", {20, 28, 77, 25}, 5},                                                               \
                          {"８問", {20, 60, 77, 21}, 8},                                                               \
                          {"１０問", {20, 92, 85, 25}, 10},                                                            \
                      }))                                                                                              \
    X(StartButtonTop, std::array{112, 132, 116})                                                                       \
    X(StartButtonLeft, 584)                                                                                            \
    X(StartButtonSize, Size{149, 45})                                                                                  \
    /* The hiragana table, over the sign-in panel, for a name without a */                                             \
    /* keyboard; its button stands beside the name box on a touch screen. */                                           \
    X(KanaButtonPlace, Rect{96, 116, 80, 45})                                                                          \
    X(KanaButtonColour, Colour{232, 204, 175}) /* the apricot a little darker */                                       \
    X(KanaGridAt, Point{6, 4})                                                                                         \
    X(KanaKeySize, Size{48, 38})                                                                                       \
    X(KanaKeyPitch, Size{52, 41})                                                                                      \
    /* Column by column, as children learn them; "　" leaves a place empty. */                                        \
    X(KanaColumns, std::to_array<const char *>({                                                                       \
                       "あいうえお",                                                                                   \
                       "かきくけこ",                                                                                   \
                       "さしすせそ",                                                                                   \
                       "たちつてと",                                                                                   \
                       "なにぬねの",                                                                                   \
                       "はひふへほ",                                                                                   \
                       "まみむめも",                                                                                   \
                       "や　ゆ　よ",                                                                                   \
                       "らりるれろ",                                                                                   \
                       "わ　を　ん",                                                                                   \
                       "゛゜小ー　",                                                                                   \
                   }))                                                                                                 \
    X(KanaNamePlace, Rect{586, 4, 167, 56})                                                                            \
    X(KanaDeletePlace, Rect{586, 64, 167, 60})                                                                         \
    X(KanaDonePlace, Rect{586, 128, 167, 80})
MIRUTANA_LOOK_PANELS(MIRUTANA_LOOK_CONSTANT)

#define MIRUTANA_LOOK_BANNERS(X)                                                                                       \
    /* The banners. */                                                                                                 \
    X(PerfectPictureSize, Size{756, 211})                                                                              \
    X(PerfectPictureAt, Point{2, 3})                                                                                   \
    X(EndPictureSize, Size{758, 213})                                                                                  \
    X(EndPictureAt, Point{1, 2})                                                                                       \
    X(CaptionAt, std::array{Point{16, 12}, Point{20, 8}, Point{24, 8}})                                                \
    X(CaptionSize, Size{105, 35})                                                                                      \
    /* The pale field of the picture that the caption stands on. */                                                    \
    X(CaptionField, Rect{9, 8, 340, 46})                                                                               \
    X(EndMenuButtonTop, std::array{20, 16, 20})                                                                        \
    X(EndMenuButtonLeft, 572)                                                                                          \
    X(EndMenuButtonSize, Size{125, 37})                                                                                \
    X(PerfectMenuButtonAt, std::array{Point{552, 24}, Point{544, 28}, Point{560, 20}})                                 \
    X(PerfectMenuButtonSize, Size{145, 45})                                                                            \
    /* The record viewer, as large as the window, over it. */                                                          \
    X(RecordViewerSize, Size{1024, 740})                                                                               \
    X(RecordTextPlace, Rect{4, 4, 709, 725})                                                                           \
    X(RecordBackButtonPlace, Rect{752, 4, 245, 65})                                                                    \
    X(RecordListPlace, Rect{752, 76, 245, 374})
MIRUTANA_LOOK_BANNERS(MIRUTANA_LOOK_CONSTANT)

// Every list of the table, as the writers walk it.
#define MIRUTANA_LOOK_PLACES(X)                                                                                        \
    MIRUTANA_LOOK_WINDOW(X) MIRUTANA_LOOK_BAND(X) MIRUTANA_LOOK_PANELS(X) MIRUTANA_LOOK_BANNERS(X)

// The options are the set sizes the rules allow, in their order.
static_assert(kSetSizeOptions.size() == rules::SetRules::kSizes.size());
// The first check fixes the count at the options' three, so these three index checks cover every
// option: the options carry 5, 8 and 10, and rules::SetRules::kSizes must hold those values in
// that same order or the build stops. Adding a fourth option means adding a fourth comparison here
// as well, since the first check alone would pass with a wrong value at the new index.
static_assert(kSetSizeOptions[0].size == rules::SetRules::kSizes[0] &&
              kSetSizeOptions[1].size == rules::SetRules::kSizes[1] &&
              kSetSizeOptions[2].size == rules::SetRules::kSizes[2]);
// Caption i labels level button i, ten of each: indices 0 to 4 stand at left 44 and 5 to 9 at left
// 405, each 40 pixels below the one before. kBand1Level8Left takes the place of the 405 at index 7
// for band 1 only.
static_assert(kLevelCaptions.size() == kLevelButtons.size());

} // namespace mirutana::look
