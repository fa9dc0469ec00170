// Hands the settings to a match and brings the shell back afterwards.
#include "match/match.h"
#include "shell/shell.h"

namespace shell {

void Shell::LaunchMatch() {
    // matchOver goes in cleared and frameDelay is the low 8 bits of 10 x speed.
    const match::MatchConfig config = MakeMatchConfig(Settings());
    Fader().FadeOut();
    match::RunMatch(Console(), Fader(), config);
    // The match returns with its last screen lit.
    Fader().FadeOut();
    // The next pass draws the main menu, the cursor still on "play", and fades it in.
    State().fadeInPending = true;
}

}  // namespace shell
