#pragma once

#include "look/Named.h"

#include <array>
#include <span>

namespace mirutana::look {

// The three Japanese faces of the windows, numbered as the table's faces
// (kFaces) list them.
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

// A face: its families, and the kind of face where none is installed.
#define MIRUTANA_LOOK_TYPEFACE(X)                                                                                      \
    X(std::span<const char *const>, families)                                                                          \
    X(bool, serif)                                                                                                     \
    X(bool, fixedPitch)
MIRUTANA_LOOK_STRUCT(Typeface, MIRUTANA_LOOK_TYPEFACE)

} // namespace mirutana::look
