#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mirutana::figures {

// A file's bytes told apart without keeping them: a hash of the whole, and
// of its beginnings at the lengths asked for beforehand (the sizes of the
// other versions of the same file), so that a version that another one
// begins with is known as such. Records only grow: a file handed in twice
// during a lesson is the earlier one and more.
class ContentDigest {
public:
    // `marks`: the lengths whose beginnings are to be told apart.
    explicit ContentDigest(std::vector<long long> marks = {});
    void add(std::string_view bytes);
    void fail() { failed_ = true; }

    bool failed() const { return failed_; }
    long long length() const { return length_; }
    std::uint64_t hash() const { return hash_; }
    // The hash of the first `length` bytes, when that is the whole or a mark reached.
    std::optional<std::uint64_t> hashOfFirst(long long length) const;

private:
    std::vector<long long> marks_;
    std::vector<std::pair<long long, std::uint64_t>> reached_;
    std::size_t nextMark_ = 0;
    long long length_ = 0;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL; // FNV-1a's start
    bool failed_ = false;
};

} // namespace mirutana::figures
