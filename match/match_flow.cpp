// The match call: names, the opponent ladder in one-player mode, rounds of
// single rallies, the results and replays, and the quit dialog.
#include "match/match.h"
#include "match/opponent_roster.h"
#include "prompt/continue_prompt.h"
#include "screen/screen_catalogue.h"

namespace match {

void RunMatch(screen::TextConsole& console, screen::PaletteFader& fader, const MatchConfig& config) {
    Match match(console, fader, config);
    match.Run();
}

void Match::Run() {
    // The shell has faded the screen out.
    ResetRally();
    state.opponentIndex = 0;
    state.matchOver = false;
    EnterNames();
    IntroduceOpponent();
    console_.HideCursor();
    state.leftScore = 0;
    state.rightScore = 0;
    state.roundsPlayed = 0;
    DrawField();
    while (!state.matchOver) PlayRound();
}

void Match::PlayRound() {
    const RallyOutcome outcome = RunRally();
    if (outcome == RallyOutcome::Quit) {
        // Straight back to the shell: no result, no further key.
        state.matchOver = true;
        return;
    }
    ++state.roundsPlayed;
    if (outcome == RallyOutcome::RightWins)
        state.rightScore = static_cast<std::int16_t>(state.rightScore + 15);
    else
        state.leftScore = static_cast<std::int16_t>(state.leftScore + 15);
    DrawScoreLine();  // seen during the fade-out that follows
    ShowResultBackdrop();
    if (state.roundsPlayed < config.rounds) {
        AnnounceNextRound(outcome);
        ResetRally();
        console_.SetBackground(screen::kBlack);
        console_.ClearScreen();
        RedrawField();
        return;
    }
    // The last round, and also the only one when the round count is below 1:
    // such a match is played as a single round, so that it ends on its result.
    ShowMatchResult();
}

void Match::NewMatchResets() {
    state.leftScore = 0;
    state.rightScore = 0;
    state.roundsPlayed = 0;
    fader_.FadeOut();
    ResetRally();
    console_.SetBackground(screen::kBlack);
}

void Match::ShowMatchResult() {
    // On the result backdrop, white on light grey.
    const bool onePlayer = OnePlayer();
    const bool rightAhead = state.rightScore > state.leftScore;
    const bool leftAhead = state.leftScore > state.rightScore;
    const bool nextOpponentOffered = onePlayer && rightAhead;
    if (nextOpponentOffered) {
        TextAt(15, 6, "You Win!");
        TextAt(5, 8, "[P]lay Again [N]ext Opponent");
    } else {
        if (onePlayer && leftAhead)
            TextAt(8, 6, "The Computer Wins!");
        else if (onePlayer)
            TextAt(5, 6, "Its a TIE!  You both Suck!");  // deliberate spelling
        else if (rightAhead)
            TextAt(5, 6, state.rightName + " Wins");
        else if (leftAhead)
            TextAt(5, 6, state.leftName + " Wins");
        // Two players level: only the question, no result line.
        TextAt(5, 8, "Would you like to play again?");
        TextAt(5, 9, "[Y/N]: ");
    }
    fader_.FadeIn();

    // Only the two answer letters count, in either case; every other key is ignored.
    const std::uint8_t replayLetter = nextOpponentOffered ? 'P' : 'Y';
    std::uint8_t answer = 0;
    while (answer != replayLetter && answer != 'N') answer = screen::TextConsole::UpperAscii(console_.GetKey());

    if (answer == replayLetter) {
        // The same names and the same opponent again.
        NewMatchResets();
        console_.ClearScreen();
        RedrawField();
    } else if (nextOpponentOffered) {
        NewMatchResets();
        IntroduceOpponent();
        if (state.matchOver) return;  // the ladder is finished
        console_.ClearScreen();
        RedrawField();
    } else {
        // The result stays on the screen; a lost ladder starts again at the next call.
        state.matchOver = true;
    }
}

void Match::PromptAtBottom() {
    prompt::ContinuePrompt(console_, config.colour1, config.colour2, config.colour3, 30, 25);
}

void Match::IntroduceOpponent() {
    if (!OnePlayer()) return;
    console_.SetForeground(screen::kWhite);
    console_.SetBackground(screen::kBlack);
    console_.ClearScreen();
    if (state.opponentIndex == kOpponentCount) {
        // The tenth has been beaten: the closing picture, and the call ends
        // lit; the shell fades it out.
        screen::ShowScreenImage(console_, kLadderEndPicture);
        state.matchOver = true;
        fader_.FadeIn();
        PromptAtBottom();
        return;
    }
    ++state.opponentIndex;
    const OpponentEntry& opponent = Opponents()[state.opponentIndex - 1];
    state.leftName = opponent.name;
    config.errorThreshold = opponent.errorThreshold;
    screen::ShowScreenImage(console_, opponent.portrait);
    TextAt(1, 1, "Your opponent is:");  // white on black, over the portrait
    fader_.FadeIn();
    PromptAtBottom();
    fader_.FadeOut();
}

void Match::DrawQuitChoice(bool quitSelected) {
    console_.SetBackground(screen::kLightGrey);
    console_.SetForeground(quitSelected ? screen::kWhite : screen::kBlack);
    TextAt(9, 7, "quit");
    console_.SetForeground(quitSelected ? screen::kBlack : screen::kWhite);
    TextAt(19, 7, "continue");
}

bool Match::QuitDialog() {
    fader_.FadeOut();
    screen::ShowScreenImage(console_, kResultBackdrop);
    bool quitSelected = true;
    DrawQuitChoice(quitSelected);
    fader_.FadeIn();
    for (;;) {
        const std::uint8_t key = console_.GetKey();
        if (key == pc::chr::kEnter) break;
        // The arrows' scan codes (and the capitals M and K); the zero before
        // an arrow's scan code is ignored like any other key.
        if (key == pc::scan::kRight)
            quitSelected = false;  // right always selects continue
        else if (key == pc::scan::kLeft)
            quitSelected = !quitSelected;  // deliberate: left toggles
        else
            continue;
        DrawQuitChoice(quitSelected);
    }
    if (quitSelected) {
        state.matchOver = true;
        return true;
    }
    fader_.FadeOut();
    console_.SetBackground(screen::kBlack);
    console_.ClearScreen();
    RedrawField();
    return false;
}

}  // namespace match
