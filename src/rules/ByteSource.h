#pragma once

#include <cstddef>

namespace mirutana::rules {

// Where the bytes of a record file come from, a piece at a time, so that a
// file of any size is read in a bounded buffer.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`: how many were read, 0 at the end,
    // −1 when reading failed.
    virtual std::ptrdiff_t read(char *buffer, std::size_t size) = 0;
};

} // namespace mirutana::rules
