#pragma once

#include "look/Face.h"
#include "look/Lettering.h"
#include "look/MessageButton.h"
#include "look/Named.h"

#include <array>
#include <span>

// The captions of the main window's and the record viewer's controls, and
// the lettering (face, size, weight) of each: the window and the web
// edition's page letter their controls from this one table.
namespace mirutana::look {

// The faces by their number (Face), and the lettering of the window and
// of what is printed on it.
#define MIRUTANA_LOOK_LETTERINGS(X)                                                                                    \
    X(Faces, std::to_array<Typeface>(                                                                                  \
                 {{kPMinchoFamilies, true, false}, {kGothicFamilies, false, true}, {kPGothicFamilies, false, false}})) \
    X(WindowTitle, "ミルタナ(新指導要領５年生) Ver" MIRUTANA_VERSION)                                                  \
    /* The red mark beside a checked problem, printed on the canvas. */                                                \
    X(RightMark, "○")                                                                                                  \
    X(WrongMark, "×")                                                                                                  \
    /* The window's own lettering, which its labels and boxes take, and */                                             \
    /* that of everything printed on the canvas. */                                                                    \
    X(WindowLettering, Lettering{Face::PMincho, 26.25, true})                                                          \
    X(CanvasLettering, Lettering{Face::Gothic, 24, false})                                                             \
    /* The digit keys are captioned with their digits. */                                                              \
    X(DigitKeyLettering, kWindowLettering)                                                                             \
    X(AnswerBoxLettering, kWindowLettering)                                                                            \
    /* The level menu's captions are the layout's (kLevelCaptions). */                                                 \
    X(LevelButtonLettering, Lettering{Face::PMincho, 21.75, true})                                                     \
    X(NameBoxLettering, kWindowLettering)                                                                              \
    X(SetSizeOptionLettering, Lettering{Face::PMincho, 18, true})                                                      \
    /* The hiragana table's keys are captioned with their letters. */                                                  \
    X(KanaKeyLettering, Lettering{Face::PMincho, 21.75, true})                                                         \
    X(KanaNameLettering, Lettering{Face::PMincho, 18, true})                                                           \
    X(RecordTextLettering, Lettering{Face::Gothic, 14.25, false})                                                      \
    /* The message box: its title, lettering and buttons. */                                                           \
    X(MessageTitle, "ミルタナ")                                                                                        \
    X(MessageLettering, Lettering{Face::PGothic, 12, false})                                                           \
    X(MessageButtons, MessageButtons{{"OK", 0}, {"はい", 'Y'}, {"いいえ", 'N'}})                                       \
    /* The page's link to the teacher's summary, on its settings screen. */                                            \
    X(SummaryLink, "学習記録のまとめ")
MIRUTANA_LOOK_LETTERINGS(MIRUTANA_LOOK_CONSTANT)

// The controls' captions, by the control.
#define MIRUTANA_LOOK_CAPTIONS(X)                                                                                      \
    /* The row above the bands. */                                                                                     \
    X(Heading, Caption{"つぎの問だいをしましょう。", {Face::PMincho, 24, true}})                                       \
    X(RecordViewerButton, Caption{"学習記録を見る", {Face::PMincho, 15.75, true}})                                     \
    X(QuitButton, Caption{"終わる", {Face::PMincho, 21.75, true}})                                                     \
    /* The work controls. */                                                                                           \
    X(PointKey, Caption{"．", kWindowLettering})                                                                       \
    X(ClearKey, Caption{"けす", {Face::PMincho, 14.25, true}})                                                         \
    X(CheckButton, Caption{"ﾁｪｯｸ", {Face::PMincho, 18, true}})                                                         \
    X(PreviousAnswerButton, Caption{"前解答", {Face::PMincho, 12, true}})                                              \
    X(MenuButton, Caption{"メニュー", {Face::Gothic, 15.75, true}})                                                    \
    /* The sign-in panel. */                                                                                           \
    X(SignInPrompt, Caption{"ここを使う人は、名前をタイプしてください。", kWindowLettering})                           \
    X(SetSizeFrame, Caption{"出題数", {Face::PMincho, 18, true}})                                                      \
    X(KanaButton, Caption{"あいう", {Face::PMincho, 15.75, true}})                                                     \
    X(StartButton, Caption{"スタート", kWindowLettering})                                                              \
    /* The hiragana table. */                                                                                          \
    X(KanaDeleteKey, Caption{"けす", {Face::PMincho, 21.75, true}})                                                    \
    X(KanaDoneKey, Caption{"おわり", {Face::PMincho, 21.75, true}})                                                    \
    /* The banners; the end banner's caption is the drill's, this one */                                               \
    /* only until the drill sets it. */                                                                                \
    X(PerfectBannerMenuButton, Caption{"メニュー", kWindowLettering})                                                  \
    X(EndBannerMenuButton, Caption{"メニュー", {Face::PMincho, 21.75, true}})                                          \
    X(EndBannerCaption, Caption{"Label2", kWindowLettering})                                                           \
    /* The record viewer "記録を見る": the lettering of its list, and its button. */                              \
    X(RecordViewer, Caption{"記録を見る", {Face::PGothic, 12, false}})                                                 \
    X(RecordViewerBackButton, Caption{"もどる", {Face::Gothic, 24, false}})
MIRUTANA_LOOK_CAPTIONS(MIRUTANA_LOOK_CONSTANT)

constexpr std::span<const char *const> families(Face face) { return kFaces[static_cast<int>(face)].families; }

// The kind of face, where none of the families is installed.
constexpr bool isSerif(Face face) { return kFaces[static_cast<int>(face)].serif; }
constexpr bool isFixedPitch(Face face) { return kFaces[static_cast<int>(face)].fixedPitch; }

} // namespace mirutana::look
