#include "shell/shell.h"

#include "pc/keys.h"
#include "prompt/continue_prompt.h"
#include "screen/screen_catalogue.h"

namespace shell {

Shell::Shell(pc::Machine& machine) : machine_(machine), console_(machine), fader_(console_), music_(machine) {}

void Shell::ContinuePromptAt(int column, int row) {
    prompt::ContinuePrompt(console_, settings_.colour1, settings_.colour2, settings_.colour3, column, row);
}

// The main menu's passes keep the cursor; start-up puts it on "play".
void Shell::LoadMainMenu() { SetMenu("play", "options", "opponents", "credits", "quit", 1, 5, kKeepCursor); }

void Shell::RunProgram() {
    StartUp();
    while (!MainMenuPass()) {
    }
    // Ending runs the music's exit handler, which silences the chip and puts
    // the timer back.
    console_.EndProgram(0);
}

void Shell::StartUp() {
    settings_ = GameSettings{};
    state_.roundsEntryEnabled = true;
    state_.roundsEntryLock = false;

    console_.ClearScreen();
    console_.HideCursor();
    fader_.FadeOut();
    screen::ShowScreenImage(console_, kTitlePicture);
    fader_.FadeIn();
    ContinuePromptAt(30, 25);
    fader_.FadeOut();
    console_.ClearScreen();
    screen::ShowScreenImage(console_, kMainMenuPicture);
    console_.SetBackground(screen::kLightGrey);
    SetMenu("play", "options", "opponents", "credits", "quit", 1, 5, kPlay);
    DrawMenu();
    fader_.FadeIn();
    // The title is silent: the tune starts once the menu is up. A machine
    // without the chip just runs silent; the status is ignored.
    music_.InstallMusicTimer();
    (void)music_.StartMusic(music::EmbeddedTune());
}

bool Shell::MainMenuPass() {
    screen::ShowScreenImage(console_, kMainMenuPicture);
    console_.HideCursor();
    console_.SetBackground(screen::kLightGrey);
    LoadMainMenu();  // the cursor keeps the place the last screen left it at
    DrawMenu();
    if (state_.hiddenWordSeen) state_.hiddenWordSeen = false;
    if (state_.fadeInPending) {
        fader_.FadeIn();
        state_.fadeInPending = false;
    }
    do {
        MainMenuKey();
        MoveMenuCursor(1, 5);
        DrawMenu();
    } while (state_.lastKey != pc::chr::kEnter && !state_.hiddenWordSeen);
    // The hidden picture left the screen black; the next pass fades the menu in.
    if (state_.hiddenWordSeen) return false;

    switch (menu_.cursor) {
    case kPlay:
        LaunchMatch();
        break;
    case kOptions:
        EnterOptions();
        break;
    case kOpponents:
        EnterGallery();
        break;
    case kCredits:
        ShowCredits();
        break;
    case kQuit:
        QuitSequence();
        return true;
    default:
        break;
    }
    return false;
}

void Shell::ShowCredits() {
    fader_.FadeOut();
    screen::ShowScreenImage(console_, kCreditsPicture);
    fader_.FadeIn();
    ContinuePromptAt(30, 25);
    fader_.FadeOut();
    state_.fadeInPending = true;
}

void Shell::QuitSequence() {
    fader_.FadeOut();
    screen::ShowScreenImage(console_, kClosingPicture);
    console_.MoveCursor(1, 18);
    music_.StopMusic();
    fader_.FadeIn();
    console_.ShowCursor();
    console_.SetForeground(screen::kLightGrey);
    console_.SetBackground(screen::kBlack);
}

}  // namespace shell
