#include "rules/JsonWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace mirutana::rules {
namespace {

// A pupil's name is whatever was typed, and a file's bytes may be damaged:
// every text must reach the page as one JSON string that reads back as it
// was, with what is no UTF-8 shown as U+FFFD.
struct QuotedCase {
    const char *what;
    std::string text;
    std::string json;
};

class JsonText : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(JsonText, IsOneStringThatReadsBackAsWritten) { EXPECT_EQ(JsonWriter::quoted(GetParam().text), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonText,
    ::testing::Values(QuotedCase{"markup", "<img src=x onerror=alert(1)>", "\"<img src=x onerror=alert(1)>\""},
                      QuotedCase{"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      QuotedCase{"control characters", std::string("a\nb\tc\x7f", 6), "\"a\\nb\\u0009c\\u007f\""},
                      QuotedCase{"a zero byte", std::string("a\0b", 3), "\"a\\u0000b\""},
                      QuotedCase{"Japanese and an emoji", "さくら😀", "\"さくら😀\""},
                      QuotedCase{"Windows-31J bytes", "\x82\xb7\x82\xb8",
                                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      QuotedCase{"a sequence cut off", "a\xE3\x81", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    [](const auto &info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(JsonWriter, SeparatesValuesInNestedObjectsAndArrays) {
    JsonWriter json;
    json.beginObject()
        .field("name", "すず")
        .key("levels")
        .beginArray()
        .value(1)
        .value(2.5)
        .beginObject()
        .endObject()
        .endArray()
        .field("working", false)
        .key("since")
        .null()
        .field("share", std::numeric_limits<double>::infinity())
        .endObject();
    EXPECT_EQ(json.text(), "{\"name\":\"すず\",\"levels\":[1,2.5,{}],\"working\":false,\"since\":null,\"share\":null}");
}

} // namespace
} // namespace mirutana::rules
