#pragma once
// The game's own pseudo-random generator (SplitMix64). Written out here rather
// than taken from <random> so that a seed gives the same deal with every
// compiler and standard library: recorded games and tests depend on it.

#include <cstdint>

namespace tarnwick {

class TRandom {
public:
    explicit TRandom(std::uint64_t seed = 0) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t Next();
    // Uniform in 0 ... n - 1 without modulo bias; n must be at least 1.
    int UniformIndex(int n);

private:
    std::uint64_t state_;
};

} // namespace tarnwick
