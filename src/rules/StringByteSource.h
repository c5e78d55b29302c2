#pragma once

#include "rules/ByteSource.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace mirutana::rules {

// Bytes already in memory, read as a file would be.
class StringByteSource final : public ByteSource {
public:
    explicit StringByteSource(std::string_view bytes) : bytes_(bytes) {}
    // It reads the bytes where they are: a string gone at the end of the
    // statement would leave it reading freed memory.
    explicit StringByteSource(std::string &&) = delete;

    std::ptrdiff_t read(char *buffer, std::size_t size) override {
        const std::size_t n = std::min(size, bytes_.size() - at_);
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace mirutana::rules
