#pragma once

#include "rules/Windows31J.h"

#include <array>
#include <string>

namespace mirutana::testing {

// The record of さくら, signed in on 15 June at 09:05 with a copy folder: a
// set of five at level 1 (the third problem right at the second attempt),
// then a level-2 set left by the menu button after one problem.
inline constexpr std::array<const char *, 12> kWorkedExampleLines = {
    "ミルタナ 'さくら'",
    "レベル01,'スタート','09:05:40'",
    "'0.4 X 3 = ','1.2',○,8,8'",
    "'0.7 X 4 = ','2.8',○,19,11'",
    "'0.9 X 6 = ','5.6',×,33,14'",
    "'0.9 X 6 = ','5.4',○,40,21'",
    "'0.3 X 9 = ','2.7',○,47,7'",
    "'0.5 X 3 = ','1.5',○,53,6'",
    "レベル01,'メニューへもどる','09:06:33'",
    "レベル02,'スタート','09:06:41'",
    "'3.6 X 7 = ','25.2',○,12,12'",
    "レベル01,'メニューへもどる','09:06:58'",
};

// The file as the drill writes it: Windows-31J, every line ended by CR LF.
inline std::string workedExampleBytes() {
    std::string bytes;
    for (const char *line : kWorkedExampleLines) bytes += *Windows31J::encode(line) + "\r\n";
    return bytes;
}

} // namespace mirutana::testing
