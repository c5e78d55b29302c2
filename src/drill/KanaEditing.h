#pragma once

#include <string>
#include <string_view>

namespace mirutana::drill {

// What the keys of the hiragana table do to the name typed so far (UTF-8),
// for a pupil without a keyboard: a letter is added; the marks change the
// last letter, and leave it alone where it has no such form.
class KanaEditing {
public:
    // The text after a press of the table's key with this caption: a
    // letter, ゛, ゜, 小 or けす.
    static std::string press(const std::string &text, std::string_view key);

    // ゛: か → が, and again back; ぱ → ば.
    static std::string voiced(const std::string &text);
    // ゜: は → ぱ, and again back; ば → ぱ.
    static std::string semiVoiced(const std::string &text);
    // 小: や → ゃ, つ → っ, and again back.
    static std::string small(const std::string &text);
    // けす: the last letter goes.
    static std::string deleteLast(const std::string &text);
};

} // namespace mirutana::drill
