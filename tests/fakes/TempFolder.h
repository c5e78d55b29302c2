#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace mirutana::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        std::mt19937_64 random(seed());
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = base / ("mirutana-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    // The folder as text with its final separator, the form the drill's
    // paths take.
    std::string prefix() const { return utf8(path_) + "/"; }

    // A folder below this one, made with its parents.
    std::filesystem::path makeFolder(const std::string &relative) const {
        const auto folder = path_ / fromUtf8(relative);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // The drill's paths are UTF-8; Windows reads a narrow path in its code
    // page, so paths cross into and out of the standard library this way.
    static std::filesystem::path fromUtf8(const std::string &path) {
        return std::filesystem::path(std::u8string(path.begin(), path.end()));
    }
    static std::string utf8(const std::filesystem::path &path) {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }

    static void writeBytes(const std::filesystem::path &file, const std::string &bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readBytes(const std::filesystem::path &file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every plain file below this folder, for checks that nothing was made.
    std::size_t countFiles() const {
        std::size_t count = 0;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(path_))
            if (entry.is_regular_file()) ++count;
        return count;
    }

private:
    std::filesystem::path path_;
};

} // namespace mirutana::testing
