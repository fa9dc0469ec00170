// One match call, from the name entry to the last answer: the match flow, the
// rally engine, the computer opponent, the death-match shots, the score line
// and the screens between rounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "match/match_config.h"
#include "match/match_state.h"
#include "pc/keys.h"
#include "screen/palette_fader.h"
#include "screen/text_console.h"

namespace match {

// Pictures the match shows.
enum Picture : int {
    kResultBackdrop = 10,   // light-grey message panel in the upper left
    kNameBackdrop = 11,     // name prompts from column 52 of rows 5 and 8
    kLadderEndPicture = 22  // after the tenth opponent has been beaten
};

// Field geometry.
constexpr int kTopWallRow = 2;
constexpr int kBottomWallRow = 24;
constexpr int kLeftPaddleColumn = 2;
constexpr int kRightPaddleColumn = 79;
constexpr int kLeftGoalColumn = 1;
constexpr int kRightGoalColumn = 80;
constexpr int kPaddleCells = 4;
constexpr std::int16_t kHighestTop = 3;
constexpr std::int16_t kLowestTop = 20;
constexpr int kNameLimit = 15;

// Glyphs.
constexpr std::uint8_t kBlankGlyph = 255;
constexpr std::uint8_t kBallGlyph = 254;
constexpr std::uint8_t kPaddleGlyph = 219;
constexpr std::uint8_t kTopWallGlyph = 223;
constexpr std::uint8_t kBottomWallGlyph = 220;
constexpr std::uint8_t kShotGlyph = 248;

class Match {
public:
    Match(screen::TextConsole& console, screen::PaletteFader& fader, const MatchConfig& config);

    // The whole call; returns with the last screen faded in.
    void Run();

    // Match flow.
    void PlayRound();
    void ShowMatchResult();
    void IntroduceOpponent();
    // True for quit, false for continue (the field is then back and faded in).
    bool QuitDialog();

    // Rally engine.
    void ResetRally();
    RallyOutcome RunRally();
    void StartRally();
    // One frame; an outcome when the rally ended in it.
    std::optional<RallyOutcome> RallyFrame();
    void MovePaddles();
    void BallStep();
    void ReturnTests();
    void DrawWalls();

    // Computer opponent.
    void SteerComputer();
    void RollError();

    // Death match.
    void FireShot();
    void AdvanceShots();
    void DrawExplosion();

    // Score and round display.
    void DrawScoreLine();
    void DrawBall();
    void DrawField();
    void RedrawField();
    // What both field drawings share: paddles, score line, walls, then the fade-in.
    void DrawPaddlesScoreAndWalls();
    void ShowResultBackdrop();
    void AnnounceNextRound(RallyOutcome winner);

    // Name entry.
    void EnterNames();
    std::string ReadName();

    bool OnePlayer() const { return config.onePlayer == nullptr || *config.onePlayer; }

    MatchConfig config;  // the match's own copies; threshold and end flag change here
    MatchState state;
    RallyState rally;

private:
    void DrawPaddle(int column, std::int16_t top, int colour);
    void PutAt(int column, int row, std::uint8_t glyph);
    void TextAt(int column, int row, std::string_view text);
    void PromptAtBottom();
    void DrawQuitChoice(bool quitSelected);
    void NewMatchResets();

    screen::TextConsole& console_;
    screen::PaletteFader& fader_;
};

// The match entry: runs a whole call and returns with its last screen faded in.
void RunMatch(screen::TextConsole& console, screen::PaletteFader& fader, const MatchConfig& config);

}  // namespace match
