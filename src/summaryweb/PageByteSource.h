#pragma once

#include "rules/ByteSource.h"

namespace mirutana::summaryweb {

// The bytes of the file the page holds out, asked for a piece at a time
// (Module.readChunk): a file of any size passes through a bounded buffer,
// and a piece that cannot be read ends the file as failed.
class PageByteSource final : public rules::ByteSource {
public:
    std::ptrdiff_t read(char *buffer, std::size_t size) override;

private:
    double offset_ = 0;
};

} // namespace mirutana::summaryweb
