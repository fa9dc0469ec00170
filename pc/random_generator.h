// The run time's random number generator: a linear congruential generator
// whose top bits give the result.
#pragma once

#include <cstdint>

namespace pc {

class RandomGenerator {
public:
    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    // Uniform in 0..n-1 (0 for n = 0).
    std::uint16_t NextBelow(std::uint16_t n);
    // Seeds the generator from the time of day in hundredths of a second, mixed
    // with the timer's finer position so that two runs never start alike.
    void SeedFromTime(std::uint32_t hundredthsOfDay, std::uint64_t nowPit);

private:
    std::uint32_t seed_ = 0;
};

}  // namespace pc
