/*
 * Steps a 32-bit seed modulo 2^32 and scales it to a range.
 */
#include "pc/random_generator.h"

namespace pc {

std::uint16_t RandomGenerator::NextBelow(std::uint16_t n) {
    seed_ = seed_ * 134775813u + 1u;
    // A stepped seed of 0x80000000 with n = 10 gives 5.
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
}

void RandomGenerator::SeedFromTime(std::uint32_t hundredthsOfDay, std::uint64_t nowPit) {
    seed_ = hundredthsOfDay * 2654435761u ^ static_cast<std::uint32_t>(nowPit);
}

}  // namespace pc
