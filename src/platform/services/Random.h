// The random generator the game draws from as `next() % n`. Injectable, so a test can fix
// the draws, and seedable.
#pragma once

#include <memory>
#include <random>

namespace gn {

class Random {
public:
    virtual ~Random() = default;
    // A value from 0 to kMax; the game takes it modulo its range.
    virtual int next() = 0;
    virtual void seed(unsigned value) = 0;

    static constexpr int kMax = 0x7fffffff;
};

// The installed generator; until one is installed, a StandardRandom seeded from the system.
Random& random();
std::unique_ptr<Random> installRandom(std::unique_ptr<Random> generator);

// A Mersenne twister: the same seed gives the same draws on every computer.
class StandardRandom final : public Random {
public:
    StandardRandom();  // seeded from std::random_device
    explicit StandardRandom(unsigned seed) : engine_(seed) {}
    int next() override { return static_cast<int>(engine_() >> 1); }
    void seed(unsigned value) override { engine_.seed(value); }

private:
    std::mt19937 engine_;
};

}  // namespace gn
