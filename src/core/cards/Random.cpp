#include "Random.h"

namespace tarnwick {

std::uint64_t TRandom::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int TRandom::UniformIndex(int n)
{
    if (n <= 1)
        return 0;
    const auto range = static_cast<std::uint64_t>(n);
    // Reject the top sliver of the 64-bit range that does not divide evenly.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return static_cast<int>(x % range);
}

} // namespace tarnwick
