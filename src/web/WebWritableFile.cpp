/*
 * Forwards writes and one close to the page's file handle, and the destructor closes a file still
 * open.
 */
#include "web/WebWritableFile.h"

#include "web/PageCalls.h"

namespace mirutana::web {

WebWritableFile::~WebWritableFile() {
    if (!closed_) close();
}

bool WebWritableFile::write(std::string_view bytes) {
    return !closed_ && page_writeFile(handle_, bytes.data(), bytes.size()) != 0;
}

bool WebWritableFile::close() {
    if (closed_) return false;
    closed_ = true;
    return page_closeFile(handle_) != 0;
}

} // namespace mirutana::web
