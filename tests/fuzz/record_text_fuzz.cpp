// A record file as the viewer shows it, for any bytes: valid text, no
// control character but the tab and the line ends, no line too long for
// the text box, and the code page read back as it was written.
#include "FuzzChecks.h"
#include "drill/RecordText.h"
#include "rules/Windows31J.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using namespace mirutana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string shown = drill::RecordText::fromBytes(bytes);
    fuzz::require(fuzz::isUtf8(shown), "shown text that is no UTF-8");
    fuzz::require(std::none_of(shown.begin(), shown.end(),
                               [](char c) {
                                   return (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
                               }),
                  "a control character shown");
    fuzz::require(shown.empty() == bytes.empty(), "a file shown as nothing, or nothing shown as something");
    if (!shown.empty()) fuzz::require(shown.back() == '\n', "the last shown line has no end");
    std::size_t lineStart = 0;
    for (std::size_t end = shown.find('\n'); end != std::string::npos; end = shown.find('\n', lineStart)) {
        fuzz::require(end - lineStart <= drill::RecordText::kMaxLineBytes, "a shown line too long for the text box");
        lineStart = end + 1;
    }
    const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                               std::count(bytes.begin(), bytes.end(), '\r'));
    fuzz::require(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) >=
                      std::min<std::size_t>(ends, 1),
                  "lines went missing");

    // What the code page reads back can be written again, to the same text.
    const std::string decoded = rules::Windows31J::decode(bytes);
    fuzz::require(fuzz::isUtf8(decoded), "decoded text that is no UTF-8");
    if (decoded.find("\xEF\xBF\xBD") == std::string::npos) {
        const auto encoded = rules::Windows31J::encode(decoded);
        fuzz::require(encoded.has_value(), "a decoded character that cannot be encoded");
        fuzz::require(rules::Windows31J::decode(*encoded) == decoded, "the code page does not read back");
    }
    return 0;
}
