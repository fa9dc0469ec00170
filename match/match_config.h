// The nineteen values a match receives from the shell, in their hand-over order.
#pragma once

#include <cstdint>

namespace match {

struct MatchConfig {
    const bool* onePlayer = nullptr;   // 1: by reference, only read
    std::uint8_t frameDelay = 150;     // 2: milliseconds per frame
    std::int16_t rounds = 3;           // 3
    std::uint8_t p1Up = 'q';           // 4
    std::uint8_t p1Stop = 'a';         // 5
    std::uint8_t p1Down = 'z';         // 6
    std::uint8_t p2Up = '8';           // 7
    std::uint8_t p2Stop = '5';         // 8
    std::uint8_t p2Down = '2';         // 9
    std::int16_t errorThreshold = 65;  // 10
    bool matchOver = false;            // 11
    bool deathMatch = false;           // 12
    std::int16_t colour1 = 2;          // 13
    std::int16_t colour2 = 3;          // 14
    std::int16_t colour3 = 14;         // 15
    std::int16_t paddle1Colour = 9;    // 16
    std::int16_t paddle2Colour = 9;    // 17
    std::int16_t ballColour = 14;      // 18: the ball before the wall, unlike the settings
    std::int16_t wallColour = 1;       // 19
};

}  // namespace match
