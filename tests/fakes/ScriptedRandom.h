#pragma once

#include "drill/RandomSource.h"
#include "drill/SeededRandom.h"

#include <deque>
#include <vector>

namespace mirutana::testing {

// Returns the scripted values first, then values of a seeded generator.
class ScriptedRandom final : public drill::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(values.begin(), values.end()) {}

    void seed(std::uint32_t value) override {
        lastSeed = value;
        fallback_.seed(value);
    }
    double next() override {
        if (values_.empty()) return fallback_.next();
        const double r = values_.front();
        values_.pop_front();
        return r;
    }
    void push(double value) { values_.push_back(value); }
    // The value r that draws `value` from a range starting at `low` with
    // `count` members: low + floor(count * r) == value.
    static double drawing(int value, int low, int count) { return (value - low + 0.5) / count; }

    std::uint32_t lastSeed = 0;

private:
    std::deque<double> values_;
    drill::SeededRandom fallback_;
};

} // namespace mirutana::testing
