// The program's spine: start-up, the main menu and its screens, the quit
// sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "music/music_player.h"
#include "pc/machine.h"
#include "screen/palette_fader.h"
#include "screen/text_console.h"
#include "shell/game_settings.h"
#include "shell/shell_state.h"

namespace shell {

// Pictures the shell shows.
enum Picture : int {
    kAnimationPicture0 = 0,  // 00 and 01 loop; 02, 03, 04 are the action after every fourth pair
    kAnimationPicture1 = 1,
    kAnimationPicture2 = 2,
    kAnimationPicture3 = 3,
    kAnimationPicture4 = 4,
    kClosingPicture = 5,
    kArtGroupPicture = 6,
    kPromptColourPicture = 7,
    kGameColourPicture = 8,
    kHiddenWordPicture = 9,
    kOptionsPicture = 33,
    kRefusedWordPicture = 34,
    kFarewellPicture = 35,
    kDeathMatchOptionsPicture = 36,
    kTitlePicture = 37,
    kCreditsPicture = 38,
    kMainMenuPicture = 39,
};

enum MainMenuItem : std::int16_t { kPlay = 1, kOptions = 2, kOpponents = 3, kCredits = 4, kQuit = 5 };
enum OptionsItem : std::int16_t { kPlayers = 1, kSpeed = 2, kRounds = 3, kKeys = 4, kOptionsBack = 5 };

// SetMenu's cursor for the main menu's passes, which keep the cursor where the
// last screen left it.
inline constexpr std::nullopt_t kKeepCursor = std::nullopt;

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

    // The options screen and its editors.
    void EnterOptions();
    void OptionsScreen();
    void SpeedEditor();
    void RoundsField();
    void RoundsLockStep();
    void Animation();
    void KeyEditor();
    void ShowKeyBindings();
    void DrawKeyFieldLabels();

    // The colour setup screens, opened from the rounds field.
    void EnterPromptColours();
    void PromptColourScreen();
    void EditPromptColour(std::int16_t& colour);
    void DrawPromptSample();
    void EnterGameColours();
    void GameColourScreen();
    void EditGameColour(std::int16_t& colour);
    void DrawFieldSample();

    // The menu list shared by every menu. Every menu but the main menu's
    // passes sets its cursor on entry (1 for all of them).
    void SetMenu(const char* l1, const char* l2, const char* l3, const char* l4, const char* l5, int first, int last,
                 std::optional<int> cursor = 1);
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
    void LoadOptionsMenu();
    void ContinuePromptAt(int column, int row);
    // FadeOut, a picture, FadeIn and the prompt at (30, 25), then black again
    // with the next screen to fade in.
    void ShowSpecialPicture(int number);
    // The menu-screen cycle's key loop: until Enter, the cursor follows Up and Down.
    void ChooseFromMenu();

    pc::Machine& machine_;
    screen::TextConsole console_;
    screen::PaletteFader fader_;
    music::MusicPlayer music_;
    GameSettings settings_;
    ShellState state_;
    MenuList menu_;
};

}  // namespace shell
