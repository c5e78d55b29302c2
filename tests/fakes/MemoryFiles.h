#pragma once

#include "drill/FileSystem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirutana::testing {

// Files kept in memory by their drill paths, for tests that run where no
// platform file system is (WebAssembly under node). While `failing` is set
// nothing can be opened, as with the medium taken out.
class MemoryFiles final : public drill::FileSystem {
public:
    std::unique_ptr<drill::WritableFile> open(const std::string &path, OpenMode mode) override {
        if (failing) return nullptr;
        if (mode == OpenMode::Replace || !files.contains(path)) files[path].clear();
        return std::make_unique<File>(files[path]);
    }
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second.substr(0, maxBytes);
    }
    std::optional<std::vector<std::string>> listFiles(const std::string &) override { return std::nullopt; }
    std::string executableFolder() const override { return "C:\\mirutana\\"; }

    std::map<std::string, std::string> files;
    bool failing = false;

private:
    class File final : public drill::WritableFile {
    public:
        explicit File(std::string &bytes) : bytes_(bytes) {}
        bool write(std::string_view bytes) override {
            bytes_ += bytes;
            return true;
        }
        bool close() override { return true; }

    private:
        std::string &bytes_;
    };
};

} // namespace mirutana::testing
