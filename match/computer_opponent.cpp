// The computer's left paddle: it follows the ball, or, after an unlucky roll
// on the human's return, steers away from it for the whole coming approach.
#include "match/match.h"

namespace match {

void Match::SteerComputer() {
    // Evaluated every frame: error mode holds exactly while the roll is at or
    // below the threshold. The roll is 99 at the serve, so the first approach
    // of a rally is always played correctly.
    if (config.errorThreshold + 1 > rally.errorRoll) rally.errorMode = true;
    if (rally.errorRoll > config.errorThreshold) rally.errorMode = false;

    // Exactly one row test holds, so the computer's paddle never stands still.
    if (rally.errorMode) {
        if (rally.ballY < rally.leftTop + 2) rally.leftDir = 1;
        if (rally.ballY > rally.leftTop + 1) rally.leftDir = -1;
    } else if (OnePlayer()) {
        // Aim to have the ball level with the paddle's second or third cell.
        if (rally.ballY < rally.leftTop + 2) rally.leftDir = -1;
        if (rally.ballY > rally.leftTop + 1) rally.leftDir = 1;
    }
}

void Match::RollError() { rally.errorRoll = static_cast<std::int16_t>(console_.RandomBelow(100)); }

}  // namespace match
