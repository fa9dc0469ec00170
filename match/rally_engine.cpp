// One rally: the serve, the rally start and the frames, each moving every
// paddle, shot and the ball by one step and ending with the frame's wait.
// Drawing is incremental: only the cells that change, plus the two walls.
#include "match/match.h"

namespace match {

Match::Match(screen::TextConsole& console, screen::PaletteFader& fader, const MatchConfig& matchConfig)
    : config(matchConfig), console_(console), fader_(fader) {}

void Match::PutAt(int column, int row, std::uint8_t glyph) {
    console_.MoveCursor(column, row);
    console_.PutChar(glyph);
}

void Match::TextAt(int column, int row, std::string_view text) {
    console_.MoveCursor(column, row);
    console_.PutText(text);
}

void Match::DrawPaddle(int column, std::int16_t top, int colour) {
    console_.SetForeground(colour);
    for (int row = top; row < top + kPaddleCells; ++row) PutAt(column, row, kPaddleGlyph);
}

void Match::ResetRally() {
    rally.leftTop = 12;
    rally.rightTop = 12;
    rally.leftDir = 0;
    rally.rightDir = 0;
    rally.errorMode = false;
    rally.errorRoll = 99;
    rally.leftHealth = 100;
    rally.leftDestroyed = false;
    for (ShotSlot& shot : rally.shots) shot.shotState = false;
    // Seeded again at every serve, before the serve's own draws.
    console_.SeedRandom();
    if (console_.RandomBelow(2) == 0) {
        // From the left part of the field, right and down towards the right paddle.
        rally.ballX = static_cast<std::int16_t>(1 + console_.RandomBelow(15));
        rally.ballY = static_cast<std::int16_t>(3 + console_.RandomBelow(10));
        rally.ballDx = 1;
        rally.ballDy = 1;
    } else {
        // From the right part, left and up towards the left paddle.
        rally.ballX = static_cast<std::int16_t>(64 + console_.RandomBelow(15));
        rally.ballY = static_cast<std::int16_t>(3 + console_.RandomBelow(10));
        rally.ballDx = -1;
        rally.ballDy = -1;
    }
}

void Match::StartRally() {
    console_.SetBackground(screen::kBlack);
    console_.ClearScreen();
    DrawPaddle(kRightPaddleColumn, rally.rightTop, config.paddle2Colour);
    DrawPaddle(kLeftPaddleColumn, rally.leftTop, config.paddle1Colour);
    // Deliberate: a player key bound to "0" acts from the first frame on.
    rally.currentKey = '0';
    DrawScoreLine();
    // The walls appear at the end of the first frame, the ball after its first step.
}

RallyOutcome Match::RunRally() {
    StartRally();
    for (;;) {
        if (const auto outcome = RallyFrame()) return *outcome;
    }
}

std::optional<RallyOutcome> Match::RallyFrame() {
    // One key per frame; the rest waits in the keyboard buffer for later
    // frames. The key is kept, so it goes on being applied: it only sets directions.
    if (console_.KeyWaiting()) rally.currentKey = console_.GetKey();
    const std::uint8_t key = rally.currentKey;

    // Right side: up, then down, then stop.
    if (key == config.p2Up)
        rally.rightDir = -1;
    else if (key == config.p2Down)
        rally.rightDir = 1;
    else if (key == config.p2Stop)
        rally.rightDir = 0;

    // Left side, two players only: deliberately stop first, then up, then down.
    if (!OnePlayer()) {
        if (key == config.p1Stop)
            rally.leftDir = 0;
        else if (key == config.p1Up)
            rally.leftDir = -1;
        else if (key == config.p1Down)
            rally.leftDir = 1;
    }

    if (rally.currentKey == pc::chr::kEsc) {
        const bool quit = QuitDialog();
        rally.currentKey = 0;
        if (quit) return RallyOutcome::Quit;
        // Continue: the field is back and play resumes in this same frame.
    }

    if (config.deathMatch && rally.currentKey == pc::chr::kSpace) {
        FireShot();
        rally.currentKey = 0;  // at most one shot per frame, however fast the key repeats
    }

    AdvanceShots();
    SteerComputer();
    MovePaddles();
    BallStep();
    ReturnTests();

    // The right side's test comes first: one frame ends one rally at most.
    if (rally.ballX == kLeftGoalColumn || rally.leftDestroyed) return RallyOutcome::RightWins;
    if (rally.ballX == kRightGoalColumn) return RallyOutcome::LeftWins;

    DrawWalls();
    console_.WaitMs(config.frameDelay);
    return std::nullopt;
}

void Match::DrawWalls() {
    // Every frame: this also repairs wall cells that the ball step blanked.
    console_.SetForeground(config.wallColour);
    console_.MoveCursor(2, kTopWallRow);
    for (int i = 0; i < 78; ++i) console_.PutChar(kTopWallGlyph);
    console_.MoveCursor(2, kBottomWallRow);
    for (int i = 0; i < 78; ++i) console_.PutChar(kBottomWallGlyph);
}

void Match::MovePaddles() {
    const auto move = [this](std::int16_t& top, std::int16_t dir, int column, int colour, bool drawn) {
        if (dir == 0) return;
        top = static_cast<std::int16_t>(top + dir);
        if (top == kHighestTop - 1) top = kHighestTop;
        if (top == kLowestTop + 1) top = kLowestTop;
        if (!drawn) return;
        // Redrawn even when the wall held it in place.
        DrawPaddle(column, top, colour);
        PutAt(column, dir < 0 ? top + kPaddleCells : top - 1, kBlankGlyph);
    };
    move(rally.leftTop, rally.leftDir, kLeftPaddleColumn, config.paddle1Colour, !rally.leftDestroyed);
    move(rally.rightTop, rally.rightDir, kRightPaddleColumn, config.paddle2Colour, true);
}

void Match::BallStep() {
    console_.SetForeground(config.ballColour);
    rally.ballX = static_cast<std::int16_t>(rally.ballX + rally.ballDx);
    rally.ballY = static_cast<std::int16_t>(rally.ballY + rally.ballDy);
    // At a bounce the ball stays on row 23 (or 3) for this step and only moves
    // sideways; the space blanks the cell it left.
    if (rally.ballY == kBottomWallRow) {
        rally.ballDy = -1;
        rally.ballY = kBottomWallRow - 1;
        PutAt(rally.ballX - rally.ballDx, kBottomWallRow - 1, ' ');
    } else if (rally.ballY == kTopWallRow) {
        rally.ballDy = 1;
        rally.ballY = kTopWallRow + 1;
        PutAt(rally.ballX - rally.ballDx, kTopWallRow + 1, ' ');
    }
    // After a bounce this blank falls on the wall row; the walls repair it.
    PutAt(rally.ballX - rally.ballDx, rally.ballY - rally.ballDy, kBlankGlyph);
    PutAt(rally.ballX, rally.ballY, kBallGlyph);
}

void Match::ReturnTests() {
    // A return reverses only the sideways direction, whichever row was hit.
    if (rally.ballX == kRightPaddleColumn && rally.ballY >= rally.rightTop &&
        rally.ballY < rally.rightTop + kPaddleCells) {
        rally.ballDx = -1;
        rally.ballX = kRightPaddleColumn - 1;
        DrawPaddle(kRightPaddleColumn, rally.rightTop, config.paddle2Colour);  // covers the ball glyph
        ++state.rightScore;
        DrawScoreLine();
        if (OnePlayer()) RollError();
    }
    if (rally.ballX == kLeftPaddleColumn && rally.ballY >= rally.leftTop &&
        rally.ballY < rally.leftTop + kPaddleCells) {
        rally.ballDx = 1;
        rally.ballX = kLeftPaddleColumn + 1;
        if (!rally.leftDestroyed) DrawPaddle(kLeftPaddleColumn, rally.leftTop, config.paddle1Colour);
        ++state.leftScore;
        DrawScoreLine();
    }
}

}  // namespace match
