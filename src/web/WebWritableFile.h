#pragma once

#include "drill/FileSystem.h"

namespace mirutana::web {

// A file the page holds open. The page keeps the written bytes and puts them
// into the file at close, all of them or none: a line is written when the
// close says so, and a closed tab or a failing folder never leaves half of it.
class WebWritableFile final : public drill::WritableFile {
public:
    explicit WebWritableFile(int handle) : handle_(handle) {}
    ~WebWritableFile() override;

    bool write(std::string_view bytes) override;
    bool close() override;

private:
    int handle_;
    bool closed_ = false;
};

} // namespace mirutana::web
