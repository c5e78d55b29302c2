#include "summaryweb/PageByteSource.h"

#include <emscripten/emscripten.h>

// The page answers with the bytes from `offset` (at most `size`), an empty
// array at the end, or null when they cannot be read.
// clang-format off
EM_JS(int, summaryweb_read_chunk, (double offset, char *buffer, int size), {
    let bytes;
    try {
        bytes = Module.readChunk(offset, size);
    } catch (e) {
        return -1;
    }
    if (!bytes) return -1;
    HEAPU8.set(bytes.subarray(0, size), buffer);
    return Math.min(bytes.length, size);
});
// clang-format on

namespace mirutana::summaryweb {

std::ptrdiff_t PageByteSource::read(char *buffer, std::size_t size) {
    const int n = summaryweb_read_chunk(offset_, buffer, static_cast<int>(size));
    if (n > 0) offset_ += n;
    return n;
}

} // namespace mirutana::summaryweb
