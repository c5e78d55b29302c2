#pragma once

#include <array>
#include <stdexcept>

namespace mirutana::drill {

// One of the three learner bands, numbered 1 to 3 from the top of the
// window: the same number in the drill, its view and the window.
class BandNumber {
public:
    static constexpr int kCount = 3;

    constexpr explicit BandNumber(int number) : number_(number) {
        if (number < 1 || number > kCount) throw std::out_of_range("band number");
    }

    constexpr int number() const { return number_; }
    // 0 for band 1: the place of the band in an array of three.
    constexpr int index() const { return number_ - 1; }

    static constexpr std::array<BandNumber, kCount> all() { return {BandNumber(1), BandNumber(2), BandNumber(3)}; }

    friend constexpr bool operator==(BandNumber, BandNumber) = default;

private:
    int number_;
};

} // namespace mirutana::drill
