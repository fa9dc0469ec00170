// The ten computer opponents of the ladder, in the order they are met.
#pragma once

#include <array>
#include <cstdint>

namespace match {

struct OpponentEntry {
    const char* name;
    std::int16_t errorThreshold;  // misplays an approach with a chance of (threshold + 1) in 100
    int portrait;                 // picture shown when the opponent is introduced
};

constexpr int kOpponentCount = 10;
using OpponentRoster = std::array<OpponentEntry, kOpponentCount>;

// Position 1 is element 0.
const OpponentRoster& Opponents();

}  // namespace match
