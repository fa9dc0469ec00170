// The records of one match call: the match's own state, the state of one
// rally with its shot slots, and how a rally ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace match {

// How a rally ends.
enum class RallyOutcome { RightWins, LeftWins, Quit };

// One death-match shot in flight from the right paddle towards the left.
struct ShotSlot {
    bool shotState = false;  // on while the shot flies
    std::int16_t shotX = 0;
    std::int16_t shotY = 0;
};

constexpr int kShotSlots = 10;

struct RallyState {
    std::int16_t leftTop = 12;  // top row of each paddle, kept within 3..20
    std::int16_t rightTop = 12;
    std::int16_t leftDir = 0;  // -1 up, 0 still, +1 down; kept from frame to frame
    std::int16_t rightDir = 0;
    std::int16_t ballX = 1;
    std::int16_t ballY = 3;
    std::int16_t ballDx = 1;  // -1 or +1, never 0
    std::int16_t ballDy = 1;
    std::uint8_t currentKey = '0';  // the last key read; kept from frame to frame
    std::int16_t errorRoll = 99;    // the computer's roll after the human's last return
    bool errorMode = false;         // the computer is misplaying this approach
    std::int16_t leftHealth = 100;
    bool leftDestroyed = false;
    std::array<ShotSlot, kShotSlots> shots{};
};

struct MatchState {
    std::string leftName;   // player one, or the current opponent's roster name
    std::string rightName;  // player two, or the human in one-player mode
    std::int16_t leftScore = 0;
    std::int16_t rightScore = 0;
    std::int16_t roundsPlayed = 0;
    std::int16_t opponentIndex = 0;  // 0 before the first opponent, then 1..10
    bool matchOver = false;
};

}  // namespace match
