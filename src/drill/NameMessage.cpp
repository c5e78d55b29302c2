#include "drill/NameMessage.h"

#include "rules/FileNameRules.h"
#include "rules/RecordFileName.h"
#include "rules/Utf8.h"

namespace mirutana::drill {
namespace {

// Control characters cannot be shown in a message; they get the plain one.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

std::optional<std::string> NameMessage::about(std::string_view name) {
    const auto characters = rules::Utf8::decode(name);
    if (!characters) return kNotAName;
    std::u32string unusableOnes;
    bool control = false;
    for (const char32_t c : *characters) {
        if (rules::FileNameRules::acceptsCharacter(c)) continue;
        if (isControl(c))
            control = true;
        else if (unusableOnes.find(c) == std::u32string::npos)
            unusableOnes += c;
    }
    if (!unusableOnes.empty()) return unusable(unusableOnes);
    if (control || !rules::FileNameRules::acceptsName(name)) return kNotAName;
    // The longest record file name the name can have: every date and time
    // takes as many digits.
    const std::string recordName = rules::RecordFileName{std::string(name), 12, 31, 23, 59}.compose();
    if (!rules::FileNameRules::fitsLength(recordName) ||
        !rules::FileNameRules::fitsLength(rules::RecordFileName::copyFileName(std::string(name))))
        return kTooLong;
    return std::nullopt;
}

std::string NameMessage::unusable(const std::u32string &characters) {
    std::string text;
    for (const char32_t c : characters) {
        text += "「";
        rules::Utf8::append(text, c);
        text += "」";
    }
    return text + "は つかえません。ほかの かきかたで 入力してください。";
}

} // namespace mirutana::drill
