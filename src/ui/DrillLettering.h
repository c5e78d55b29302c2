#pragma once

#include <array>
#include <span>

// The captions of the main window's and the record viewer's controls, and
// the lettering (face, size, weight) of each, in plain C++: the window and
// the web edition's page letter their controls from this one table.
namespace mirutana::layout {

// The three Japanese faces of the windows.
enum class Face {
    PMincho, // ＭＳ Ｐ明朝: the window's own face and most captions
    Gothic,  // ＭＳ ゴシック: the canvas, the band's menu button
    PGothic, // ＭＳ Ｐゴシック: the record viewer
};

// The families that stand for a face, best first: the Windows fonts the
// window was drawn with; the Japanese faces every Windows has (Meiryo, Yu
// Gothic, Yu Mincho), by their English and Japanese names, for a computer
// without the MS fonts; faces of the same metrics (the IPA fonts); then the
// Japanese faces of macOS and iPadOS, ChromeOS and Linux.
inline constexpr std::array kPMinchoFamilies{
    "ＭＳ Ｐ明朝",       "MS PMincho",          "Yu Mincho",    "游明朝",
    "IPAPMincho",        "IPAexMincho",         "IPAMincho",    "Hiragino Mincho ProN",
    "Noto Serif CJK JP", "Source Han Serif JP", "Noto Serif JP"};
inline constexpr std::array kGothicFamilies{"ＭＳ ゴシック", "MS Gothic",        "Meiryo",
                                            "メイリオ",      "Yu Gothic",        "游ゴシック",
                                            "IPAGothic",     "Osaka-Mono",       "Noto Sans Mono CJK JP",
                                            "VL Gothic",     "Noto Sans CJK JP", "Source Han Sans JP"};
inline constexpr std::array kPGothicFamilies{
    "ＭＳ Ｐゴシック",  "MS PGothic",         "Meiryo",      "メイリオ",   "Yu Gothic",
    "游ゴシック",       "IPAPGothic",         "IPAexGothic", "VL PGothic", "Hiragino Sans",
    "Noto Sans CJK JP", "Source Han Sans JP", "Noto Sans JP"};

constexpr std::span<const char *const> families(Face face) {
    switch (face) {
    case Face::PMincho:
        return kPMinchoFamilies;
    case Face::Gothic:
        return kGothicFamilies;
    case Face::PGothic:
        return kPGothicFamilies;
    }
    return {};
}

// The kind of face, where none of the families is installed.
constexpr bool isSerif(Face face) { return face == Face::PMincho; }
constexpr bool isFixedPitch(Face face) { return face == Face::Gothic; }

struct Lettering {
    Face face;
    double points;
    bool bold;
};

struct Caption {
    const char *text;
    Lettering lettering;
};

// The window's own lettering, which its labels and boxes take, and that of
// everything printed on the canvas.
inline constexpr Lettering kWindowLettering{Face::PMincho, 26.25, true};
inline constexpr Lettering kCanvasLettering{Face::Gothic, 24, false};

// The red mark beside a checked problem, printed on the canvas.
inline constexpr const char *kRightMark = "○";
inline constexpr const char *kWrongMark = "×";

inline constexpr const char *kWindowTitle = "ミルタナ(新指導要領５年生) Ver1.1.1";

// The row above the bands.
inline constexpr Caption kHeading{"つぎの問だいをしましょう。", {Face::PMincho, 24, true}};
inline constexpr Caption kRecordViewerButton{"学習記録を見る", {Face::PMincho, 15.75, true}};
inline constexpr Caption kQuitButton{"終わる", {Face::PMincho, 21.75, true}};

// The work controls; the digit keys are captioned with their digits.
inline constexpr Lettering kDigitKeyLettering = kWindowLettering;
inline constexpr Caption kPointKey{"．", kWindowLettering};
inline constexpr Caption kClearKey{"けす", {Face::PMincho, 14.25, true}};
inline constexpr Caption kCheckButton{"ﾁｪｯｸ", {Face::PMincho, 18, true}};
inline constexpr Caption kPreviousAnswerButton{"前解答", {Face::PMincho, 12, true}};
inline constexpr Caption kMenuButton{"メニュー", {Face::Gothic, 15.75, true}};
inline constexpr Lettering kAnswerBoxLettering = kWindowLettering;

// The level menu; its captions are in the layout's level buttons.
inline constexpr Lettering kLevelButtonLettering{Face::PMincho, 21.75, true};

// The sign-in panel.
inline constexpr Caption kSignInPrompt{"ここを使う人は、名前をタイプしてください。", kWindowLettering};
inline constexpr Lettering kNameBoxLettering = kWindowLettering;
inline constexpr Caption kSetSizeFrame{"出題数", {Face::PMincho, 18, true}};
inline constexpr Lettering kSetSizeOptionLettering{Face::PMincho, 18, true};
inline constexpr Caption kKanaButton{"あいう", {Face::PMincho, 15.75, true}};
inline constexpr Caption kStartButton{"スタート", kWindowLettering};

// The hiragana table; its keys are captioned with their letters.
inline constexpr Lettering kKanaKeyLettering{Face::PMincho, 21.75, true};
inline constexpr Lettering kKanaNameLettering{Face::PMincho, 18, true};
inline constexpr Caption kKanaDeleteKey{"けす", {Face::PMincho, 21.75, true}};
inline constexpr Caption kKanaDoneKey{"おわり", {Face::PMincho, 21.75, true}};

// The banners; the end banner's caption is the drill's, this one only
// until the drill sets it.
inline constexpr Caption kPerfectBannerMenuButton{"メニュー", kWindowLettering};
inline constexpr Caption kEndBannerMenuButton{"メニュー", {Face::PMincho, 21.75, true}};
inline constexpr Caption kEndBannerCaption{"Label2", kWindowLettering};

// The record viewer "記録を見る": the lettering of its list, the record's
// text and its button.
inline constexpr Caption kRecordViewer{"記録を見る", {Face::PGothic, 12, false}};
inline constexpr Lettering kRecordTextLettering{Face::Gothic, 14.25, false};
inline constexpr Caption kRecordViewerBackButton{"もどる", {Face::Gothic, 24, false}};

// The message box: its title, lettering and buttons; a button's key is the
// letter that presses it, shown after its caption as "はい(Y)".
inline constexpr const char *kMessageTitle = "ミルタナ";
inline constexpr Lettering kMessageLettering{Face::PGothic, 12, false};
struct MessageButton {
    const char *text;
    char key; // none: 0
};
inline constexpr MessageButton kOkButton{"OK", 0};
inline constexpr MessageButton kYesButton{"はい", 'Y'};
inline constexpr MessageButton kNoButton{"いいえ", 'N'};

} // namespace mirutana::layout
