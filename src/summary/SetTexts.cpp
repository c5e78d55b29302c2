/*
 * Turns a set and its problems into the texts the window shows: list captions, a time of day, the
 * tally of marks, and one problem's mark.
 */
#include "summary/SetTexts.h"

namespace mirutana::summary {

QStringList SetTexts::captions() {
    return {QStringLiteral("日・時刻／問題"), QStringLiteral("レベル／正答"), QStringLiteral("結果"),
            QStringLiteral("答えたこと（打った通り）"), QStringLiteral("秒")};
}

QString SetTexts::clock(int seconds) {
    // For 32700 seconds this gives hour 9 and minute 545 % 60 = 5, padded to "9:05"; hours wrap at
    // a day.
    return QStringLiteral("%1:%2").arg(seconds / 3600 % 24).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString SetTexts::marks(const SetOverview &set) {
    return QStringLiteral("○%1△%2×%3").arg(set.firstTry).arg(set.later).arg(set.wrongThrice);
}

QString SetTexts::outcome(ProblemResult outcome) {
    const std::string_view mark = resultMark(outcome);
    return mark.empty() ? QStringLiteral("—") : QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()));
}

} // namespace mirutana::summary
