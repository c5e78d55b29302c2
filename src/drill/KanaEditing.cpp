#include "drill/KanaEditing.h"

#include "rules/Utf8.h"

#include <array>
#include <utility>

namespace mirutana::drill {

namespace {

// Letters and their other forms, side by side at the same place. Only
// forms that Windows-31J holds: names become file names in it (no ゔ).
constexpr std::u32string_view kPlain = U"かきくけこさしすせそたちつてとはひふへほ";
constexpr std::u32string_view kVoiced = U"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
constexpr std::u32string_view kHalfPlain = U"はひふへほ";
constexpr std::u32string_view kHalfVoiced = U"ばびぶべぼ";
constexpr std::u32string_view kSemiVoiced = U"ぱぴぷぺぽ";
constexpr std::u32string_view kLarge = U"あいうえおつやゆよわ";
constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎ";

using Forms = std::pair<std::u32string_view, std::u32string_view>;

// Where the last letter begins; the text's size when it has none.
std::size_t lastLetterAt(const std::string &text) {
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) break; // not a continuation byte
    }
    return at;
}

// The text with its last letter in its other form by the first pair that
// holds it; unchanged when none does.
template <std::size_t N> std::string swapLast(const std::string &text, const std::array<Forms, N> &pairs) {
    const std::size_t at = lastLetterAt(text);
    std::size_t i = at;
    const auto last = rules::Utf8::next(text, i);
    if (!last || i != text.size()) return text;
    for (const auto &[from, to] : pairs) {
        if (const auto k = from.find(*last); k != std::u32string_view::npos) {
            std::string out = text.substr(0, at);
            rules::Utf8::append(out, to[k]);
            return out;
        }
    }
    return text;
}

} // namespace

std::string KanaEditing::press(const std::string &text, std::string_view key) {
    if (key == "゛") return voiced(text);
    if (key == "゜") return semiVoiced(text);
    if (key == "小") return small(text);
    if (key == "けす") return deleteLast(text);
    return text + std::string(key);
}

std::string KanaEditing::voiced(const std::string &text) {
    return swapLast(text, std::array{Forms{kPlain, kVoiced}, Forms{kVoiced, kPlain}, Forms{kSemiVoiced, kHalfVoiced}});
}

std::string KanaEditing::semiVoiced(const std::string &text) {
    return swapLast(text, std::array{Forms{kHalfPlain, kSemiVoiced}, Forms{kHalfVoiced, kSemiVoiced},
                                     Forms{kSemiVoiced, kHalfPlain}});
}

std::string KanaEditing::small(const std::string &text) {
    return swapLast(text, std::array{Forms{kLarge, kSmall}, Forms{kSmall, kLarge}});
}

std::string KanaEditing::deleteLast(const std::string &text) { return text.substr(0, lastLetterAt(text)); }

} // namespace mirutana::drill
