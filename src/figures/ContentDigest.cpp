/*
 * Hashes a file's bytes with 64-bit FNV-1a as add() streams them in. Whenever the byte count
 * reaches one of the constructor's marks, the running hash is saved, so hashOfFirst() can answer
 * for that mark or for the whole.
 */
#include "figures/ContentDigest.h"

#include <algorithm>

namespace mirutana::figures {

ContentDigest::ContentDigest(std::vector<long long> marks) : marks_(std::move(marks)) {
    std::sort(marks_.begin(), marks_.end());
    // With the marks sorted and without duplicates, add() only ever has to watch the next mark.
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
    // Marks of zero or less are reached at once and get the start hash.
    while (nextMark_ < marks_.size() && marks_[nextMark_] <= 0) {
        reached_.emplace_back(marks_[nextMark_], hash_);
        ++nextMark_;
    }
}

void ContentDigest::add(std::string_view bytes) {
    for (const char c : bytes) {
        hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        ++length_;
        // A mark beyond the final length is never reached, so hashOfFirst() returns nullopt for
        // it.
        if (nextMark_ < marks_.size() && marks_[nextMark_] == length_) {
            reached_.emplace_back(length_, hash_);
            ++nextMark_;
        }
    }
}

std::optional<std::uint64_t> ContentDigest::hashOfFirst(long long length) const {
    if (length == length_) return hash_;
    for (const auto &[at, hash] : reached_)
        if (at == length) return hash;
    return std::nullopt;
}

} // namespace mirutana::figures
