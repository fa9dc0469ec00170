// What the players see around the ball and paddles: the score line, the whole
// field before a rally, and the screen between two rounds.
#include "match/match.h"
#include "screen/screen_catalogue.h"

namespace match {

void Match::DrawScoreLine() {
    // On the current background, black during play.
    console_.SetForeground(screen::kWhite);
    TextAt(1, 1, state.leftName);
    TextAt(20, 1, ":");
    console_.SetForeground(screen::kLightGrey);
    console_.MoveCursor(21, 1);
    console_.PutNumber(state.leftScore);
    console_.SetForeground(screen::kWhite);
    TextAt(55, 1, state.rightName);
    TextAt(75, 1, ":");
    console_.SetForeground(screen::kLightGrey);
    console_.MoveCursor(76, 1);
    console_.PutNumber(state.rightScore);
}

void Match::DrawBall() { PutAt(rally.ballX, rally.ballY, kBallGlyph); }

void Match::DrawField() {
    console_.SetBackground(screen::kBlack);
    console_.ClearScreen();
    // No ball here: the rally's first step draws it.
    DrawPaddlesScoreAndWalls();
}

void Match::RedrawField() {
    // Deliberate: the ball takes the colours the previous screen left, not the
    // ball colour; the players see it at its start during the fade-in.
    DrawBall();
    DrawPaddlesScoreAndWalls();
}

void Match::DrawPaddlesScoreAndWalls() {
    DrawPaddle(kRightPaddleColumn, rally.rightTop, config.paddle2Colour);
    DrawPaddle(kLeftPaddleColumn, rally.leftTop, config.paddle1Colour);
    DrawScoreLine();
    DrawWalls();
    fader_.FadeIn();
}

void Match::ShowResultBackdrop() {
    fader_.FadeOut();
    console_.ClearScreen();
    screen::ShowScreenImage(console_, kResultBackdrop);
    // White on light grey for every text of the panel that follows.
    console_.SetForeground(screen::kWhite);
    console_.SetBackground(screen::kLightGrey);
}

void Match::AnnounceNextRound(RallyOutcome winner) {
    const bool rightWon = winner == RallyOutcome::RightWins;
    if (OnePlayer()) {
        if (rightWon)
            TextAt(10, 6, "You Win This Round!");
        else
            TextAt(5, 6, "The Computer Wins This Round!");
    } else if (rightWon) {
        TextAt(11, 5, state.rightName);
        TextAt(11, 6, "Wins This Round!");
    } else {
        TextAt(11, 5, state.leftName);
        TextAt(11, 6, "Wins This Round");  // deliberate: no exclamation mark for the left player
    }
    TextAt(9, 8, "Prepare For Round ");
    console_.PutNumber(state.roundsPlayed + 1);
    fader_.FadeIn();
    // No key cuts the pause short.
    console_.WaitMs(static_cast<std::uint16_t>(config.frameDelay * 75));
    fader_.FadeOut();
}

}  // namespace match
