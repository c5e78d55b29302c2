#pragma once

#include <QString>

namespace mirutana {

// What the marks of the hiragana table do to the name typed so far: each
// changes its last letter, and leaves it alone where it has no such form.
class KanaEditing {
public:
    // ゛: か → が, and again back; ぱ → ば.
    static QString voiced(const QString &text);
    // ゜: は → ぱ, and again back; ば → ぱ.
    static QString semiVoiced(const QString &text);
    // 小: や → ゃ, つ → っ, and again back.
    static QString small(const QString &text);
    // けす: the last letter goes.
    static QString deleteLast(const QString &text);
};

} // namespace mirutana
