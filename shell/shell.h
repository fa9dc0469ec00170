// The program's spine: start-up, the main menu and its screens, the quit
// sequence.
#pragma once

#include "music/music_player.h"
#include "pc/machine.h"
#include "screen/palette_fader.h"
#include "screen/text_console.h"
#include "shell/game_settings.h"
#include "shell/shell_state.h"

namespace shell {

// Pictures the shell shows.
enum Picture : int {
    kClosingPicture = 5,
    kHiddenWordPicture = 9,
    kTitlePicture = 37,
    kCreditsPicture = 38,
    kMainMenuPicture = 39,
};

enum MainMenuItem : std::int16_t { kPlay = 1, kOptions = 2, kOpponents = 3, kCredits = 4, kQuit = 5 };

class Shell {
public:
    explicit Shell(pc::Machine& machine);

    // The program: start-up, main-menu passes until "quit", the end.
    [[noreturn]] void RunProgram();
    void StartUp();
    // One pass of the main menu; returns true once "quit" has run its sequence.
    bool MainMenuPass();
    void LaunchMatch();
    void ShowCredits();
    void QuitSequence();
    // The opponents gallery: starts at the first opponent on "next".
    void EnterGallery();
    void GalleryScreen();

    // The menu list shared by every menu.
    void SetMenu(const char* l1, const char* l2, const char* l3, const char* l4, const char* l5, int first, int last);
    void DrawMenu();
    void MoveMenuCursor(int first, int last);
    void WaitKey();
    void MainMenuKey();

    screen::TextConsole& Console() { return console_; }
    screen::PaletteFader& Fader() { return fader_; }
    music::MusicPlayer& Music() { return music_; }
    GameSettings& Settings() { return settings_; }
    ShellState& State() { return state_; }
    MenuList& Menu() { return menu_; }

private:
    void LoadMainMenu();
    void ContinuePromptAt(int column, int row);

    pc::Machine& machine_;
    screen::TextConsole console_;
    screen::PaletteFader fader_;
    music::MusicPlayer music_;
    GameSettings settings_;
    ShellState state_;
    MenuList menu_;
};

}  // namespace shell
