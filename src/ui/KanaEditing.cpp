/*
 * Turns the last letter of a name into another form by looking it up in paired strings, where a
 * letter and its form sit at the same index. A name whose last letter has no such form comes back
 * unchanged. The functions share no state and can be called in any order.
 */
#include "ui/KanaEditing.h"

namespace mirutana {

namespace {

// Letters and their other forms, side by side at the same place. Only
// forms that Windows-31J holds: names become file names in it (no ゔ).
const QString kPlain = QStringLiteral("かきくけこさしすせそたちつてとはひふへほ");
const QString kVoiced = QStringLiteral("がぎぐげござじずぜぞだぢづでどばびぶべぼ");
const QString kHalfPlain = QStringLiteral("はひふへほ");
const QString kHalfVoiced = QStringLiteral("ばびぶべぼ");
const QString kSemiVoiced = QStringLiteral("ぱぴぷぺぽ");
const QString kLarge = QStringLiteral("あいうえおつやゆよわ");
const QString kSmall = QStringLiteral("ぁぃぅぇぉっゃゅょゎ");

// Replaces only the final letter; every caller checks for an empty text before it gets here.
QString withLast(const QString &text, QChar last) { return text.left(text.size() - 1) + last; }

} // namespace

QString KanaEditing::voiced(const QString &text) {
    if (text.isEmpty()) return text;
    const QChar last = text.back();
    // Example: "かき" ends in き, index 1 of kPlain, so kVoiced[1] gives "かぎ"; a second press finds ぎ
    // in kVoiced and gives "かき" back.
    if (const auto i = kPlain.indexOf(last); i >= 0) return withLast(text, kVoiced[i]);
    if (const auto i = kVoiced.indexOf(last); i >= 0) return withLast(text, kPlain[i]);
    if (const auto i = kSemiVoiced.indexOf(last); i >= 0) return withLast(text, kHalfVoiced[i]);
    return text;
}

QString KanaEditing::semiVoiced(const QString &text) {
    if (text.isEmpty()) return text;
    const QChar last = text.back();
    if (const auto i = kHalfPlain.indexOf(last); i >= 0) return withLast(text, kSemiVoiced[i]);
    // は and ば both lead to ぱ, so from ぱ the way back always goes to は.
    if (const auto i = kHalfVoiced.indexOf(last); i >= 0) return withLast(text, kSemiVoiced[i]);
    if (const auto i = kSemiVoiced.indexOf(last); i >= 0) return withLast(text, kHalfPlain[i]);
    return text;
}

QString KanaEditing::small(const QString &text) {
    if (text.isEmpty()) return text;
    const QChar last = text.back();
    if (const auto i = kLarge.indexOf(last); i >= 0) return withLast(text, kSmall[i]);
    if (const auto i = kSmall.indexOf(last); i >= 0) return withLast(text, kLarge[i]);
    return text;
}

// On an empty name left(-1) returns the whole string, so the result stays empty.
QString KanaEditing::deleteLast(const QString &text) { return text.left(text.size() - 1); }

} // namespace mirutana
