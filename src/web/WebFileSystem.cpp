/*
 * Carries the drill's file calls to the page. Opening wraps the page's handle in a
 * WebWritableFile. Reading and listing take the page's malloc'd blocks into strings and free them.
 * The settings file in the program's folder is answered from configuration_ without asking the
 * page.
 */
#include "web/WebFileSystem.h"

#include "web/PageCalls.h"
#include "web/PageText.h"
#include "web/WebWritableFile.h"

#include <climits>
#include <cstdlib>

namespace mirutana::web {

std::unique_ptr<drill::WritableFile> WebFileSystem::open(const std::string &path, OpenMode mode) {
    const int handle = page_openFile(path.c_str(), mode == OpenMode::Replace ? 1 : 0);
    if (handle < 0) return nullptr;
    return std::make_unique<WebWritableFile>(handle);
}

std::optional<std::string> WebFileSystem::readFile(const std::string &path, std::size_t maxBytes) {
    // For "/app/" plus the settings file's name, the bytes come from the settings, cut to
    // maxBytes.
    if (path == executableFolder() + drill::Configuration::kFileName) {
        auto bytes = configuration_.bytes();
        if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
        return bytes;
    }
    char *bytes = nullptr;
    // The page takes an int, so a larger maxBytes is clamped to INT_MAX.
    const int length = page_readFile(path.c_str(), maxBytes > INT_MAX ? INT_MAX : static_cast<int>(maxBytes), &bytes);
    if (length < 0) return std::nullopt;
    std::string data(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return data;
}

std::optional<std::vector<std::string>> WebFileSystem::listFiles(const std::string &folder) {
    char *list = page_listFiles(folder.c_str());
    if (list == nullptr) return std::nullopt;
    const std::string names = PageText::take(list);
    std::vector<std::string> result;
    std::size_t start = 0;
    // Each name ends at its "\n"; text after the last one is dropped, and an empty text gives an
    // empty list.
    for (std::size_t end; (end = names.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(names.substr(start, end - start));
    return result;
}

} // namespace mirutana::web
