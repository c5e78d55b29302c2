#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirutana::rules {

// Writes JSON for the page, commas and escapes its own business: every text
// is escaped (a pupil's name is whatever was typed), bytes that are no UTF-8
// become U+FFFD, so the page's JSON.parse never fails on a name.
class JsonWriter {
public:
    JsonWriter &beginObject() { return open('{'); }
    JsonWriter &endObject() { return close('}'); }
    JsonWriter &beginArray() { return open('['); }
    JsonWriter &endArray() { return close(']'); }
    JsonWriter &key(std::string_view name);
    JsonWriter &value(std::string_view text);
    JsonWriter &value(const char *text) { return value(std::string_view(text)); }
    JsonWriter &value(const std::string &text) { return value(std::string_view(text)); }
    JsonWriter &value(double number);
    JsonWriter &value(int number) { return value(static_cast<double>(number)); }
    JsonWriter &value(long long number) { return value(static_cast<double>(number)); }
    JsonWriter &value(std::size_t number) { return value(static_cast<double>(number)); }
    JsonWriter &value(bool flag);
    JsonWriter &null();

    // key(name).value(v) in one.
    template <typename T> JsonWriter &field(std::string_view name, const T &v) { return key(name).value(v); }

    const std::string &text() const { return out_; }
    std::string take() { return std::move(out_); }

    static std::string quoted(std::string_view text);

private:
    void separate();
    JsonWriter &open(char bracket);
    JsonWriter &close(char bracket);

    std::string out_;
    std::vector<bool> first_; // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace mirutana::rules
