#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirutana::drill {

// What a pupil reads when the typed name cannot name the record files: the
// characters that cannot be used, named, or that the name is too long or
// cannot be a file's name. Nothing for a name the files can hold; whether
// the medium is there is found out only by writing (FloppyMessage).
struct NameMessage {
    static constexpr const char *kTooLong = "名前が 長すぎます。みじかくして 入力してください。";
    static constexpr const char *kNotAName = "この 名前は つかえません。ほかの 名前を 入力してください。";

    // name: as typed, UTF-8.
    static std::optional<std::string> about(std::string_view name);
    // 「𠮷」は つかえません。ほかの かきかたで 入力してください。 for those characters.
    static std::string unusable(const std::u32string &characters);
};

} // namespace mirutana::drill
