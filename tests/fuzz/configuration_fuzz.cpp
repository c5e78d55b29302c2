// RECDRV.DAT as any bytes at all: two settings come out, each one line of
// valid text.
#include "FuzzChecks.h"
#include "drill/Configuration.h"

#include <cstdint>
#include <string_view>

using namespace mirutana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const drill::Configuration c = drill::Configuration::parse(bytes);
    for (const std::string &value : {c.recordDrive, c.copyFolder}) {
        fuzz::require(fuzz::isUtf8(value), "a setting that is no UTF-8");
        fuzz::require(value.find_first_of("\r\n") == std::string::npos, "a setting with a line break");
        // One byte becomes at most one replacement mark of three bytes.
        fuzz::require(value.size() <= 3 * size + 3, "a setting longer than its file allows");
    }
    if (bytes.find_first_of("\r\n") == std::string_view::npos)
        fuzz::require(c.copyFolder.empty(), "a copy folder from one line");
    if (size == 0)
        fuzz::require(c.recordDrive == drill::Configuration::kDefaultRecordDrive, "no default for an empty file");
    return 0;
}
