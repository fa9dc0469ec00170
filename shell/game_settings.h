// The user's settings for the whole run, their defaults, and the hand-over of
// nineteen values to a match.
#pragma once

#include <cstdint>

#include "match/match_config.h"

namespace shell {

// The six player keys. A key code is the character of an ordinary key, or the
// scan code of an extended key (so the arrows are 72, 80, 75, 77: "H", "P", "K", "M").
struct KeyBindings {
    std::uint8_t p1Up = 113;    // "q"
    std::uint8_t p1Stop = 97;   // "a"
    std::uint8_t p1Down = 122;  // "z"
    std::uint8_t p2Up = 56;     // "8", the keypad's up
    std::uint8_t p2Stop = 53;   // "5", the keypad's centre
    std::uint8_t p2Down = 50;   // "2", the keypad's down
};

// Fields in the order the shell declares them; the initialisers are the defaults.
struct GameSettings {
    std::int16_t colour1 = 2;   // prompt band ends: green
    std::int16_t colour2 = 3;   // next to the ends: cyan
    std::int16_t colour3 = 14;  // middle: yellow
    bool onePlayer = true;
    std::int16_t rounds = 3;
    std::int16_t errorThreshold = 65;
    KeyBindings keys;
    std::int16_t speed = 15;  // 1 fastest .. 25 slowest; shown as 26 - speed
    bool deathMatch = false;
    std::int16_t paddle1Colour = 9;
    std::int16_t paddle2Colour = 9;
    std::int16_t wallColour = 1;
    std::int16_t ballColour = 14;
};

// Milliseconds per rally frame: the low 8 bits of 10 x speed.
inline std::uint8_t FrameDelay(std::int16_t speed) { return static_cast<std::uint8_t>(10 * speed); }

// The nineteen values for RunMatch, in order; `onePlayer` goes by reference.
inline match::MatchConfig MakeMatchConfig(const GameSettings& s) {
    match::MatchConfig c;
    c.onePlayer = &s.onePlayer;
    c.frameDelay = FrameDelay(s.speed);
    c.rounds = s.rounds;
    c.p1Up = s.keys.p1Up;
    c.p1Stop = s.keys.p1Stop;
    c.p1Down = s.keys.p1Down;
    c.p2Up = s.keys.p2Up;
    c.p2Stop = s.keys.p2Stop;
    c.p2Down = s.keys.p2Down;
    c.errorThreshold = s.errorThreshold;
    c.matchOver = false;
    c.deathMatch = s.deathMatch;
    c.colour1 = s.colour1;
    c.colour2 = s.colour2;
    c.colour3 = s.colour3;
    c.paddle1Colour = s.paddle1Colour;
    c.paddle2Colour = s.paddle2Colour;
    c.ballColour = s.ballColour;
    c.wallColour = s.wallColour;
    return c;
}

}  // namespace shell
