// A generator for tests: returns the given values in order, then starts over; 0 when given
// none. Keeps the number of draws and every seed asked for.
#pragma once

#include "platform/services/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace gn {

class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}

    int next() override {
        ++draws_;
        if (values_.empty()) return 0;
        const int value = values_[position_];
        position_ = (position_ + 1) % values_.size();
        return value;
    }
    void seed(unsigned value) override { seeds_.push_back(value); }

    // Replaces the script and starts it from its first value.
    void setValues(std::vector<int> values) {
        values_ = std::move(values);
        position_ = 0;
    }
    std::size_t draws() const { return draws_; }
    const std::vector<unsigned>& seeds() const { return seeds_; }

private:
    std::vector<int> values_;
    std::size_t position_ = 0;
    std::size_t draws_ = 0;
    std::vector<unsigned> seeds_;
};

}  // namespace gn
