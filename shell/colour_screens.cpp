// The two colour setup screens the rounds field opens: the continue prompt's
// three colours, and the field's paddles, ball and walls. Each has a bar of the
// sixteen colours, an arrow marker under it, and a sample in the colours chosen.
#include <algorithm>

#include "pc/keys.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"

namespace shell {

// Colour c of a bar sits in column barColumn + c; the marker goes on the row below.
struct ColourBar {
    int column;
    int markerRow;
};

namespace {

constexpr std::uint8_t kMarkerChar = 24;  // up arrow
constexpr std::uint8_t kWallChar = 220;   // lower half block, on both wall rows
constexpr std::uint8_t kPaddleChar = 219;
constexpr std::uint8_t kBallChar = 254;

constexpr ColourBar kPromptColourBar{20, 15};
constexpr ColourBar kGameColourBar{25, 5};

enum PromptColourItem : std::int16_t { kColour1 = 1, kColour2, kColour3, kTest, kPromptColoursBack };
enum GameColourItem : std::int16_t { kPaddle1 = 1, kPaddle2, kBall, kWall, kGameColoursBack };

void DrawMarker(screen::TextConsole& console, const ColourBar& bar, int colour) {
    console.SetBackground(screen::kBlack);
    console.SetForeground(screen::kLightGrey);
    console.MoveCursor(bar.column, bar.markerRow);
    for (int i = 0; i < 16; ++i) console.PutChar(' ');
    console.MoveCursor(bar.column + colour, bar.markerRow);
    console.PutChar(kMarkerChar);
}

}  // namespace

void Shell::DrawPromptSample() {
    // A still of the prompt's colouring, every word capitalised.
    console_.SetBackground(screen::kBlack);
    console_.MoveCursor(16, 18);
    console_.SetForeground(settings_.colour1);
    console_.PutText("P");
    console_.SetForeground(settings_.colour2);
    console_.PutText("r");
    console_.SetForeground(settings_.colour3);
    console_.PutText("ess Any Key To Contin");
    console_.SetForeground(settings_.colour2);
    console_.PutText("u");
    console_.SetForeground(settings_.colour1);
    console_.PutText("e");
}

void Shell::DrawFieldSample() {
    console_.SetBackground(screen::kBlack);
    console_.SetForeground(settings_.wallColour);
    for (const int row : {6, 23}) {
        console_.MoveCursor(1, row);
        for (int i = 0; i < 60; ++i) console_.PutChar(kWallChar);
    }
    console_.SetForeground(settings_.paddle1Colour);
    for (int row = 13; row <= 16; ++row) {
        console_.MoveCursor(2, row);
        console_.PutChar(kPaddleChar);
    }
    console_.SetForeground(settings_.paddle2Colour);
    for (int row = 13; row <= 16; ++row) {
        console_.MoveCursor(59, row);
        console_.PutChar(kPaddleChar);
    }
    console_.SetForeground(settings_.ballColour);
    console_.MoveCursor(31, 15);
    console_.PutChar(kBallChar);
}

void Shell::EnterPromptColours() {
    SetMenu("colour1", "colour2", "colour3", "test", "back", 1, 5, 1);
    fader_.FadeOut();
    state_.fadeInPending = true;
    PromptColourScreen();
}

void Shell::PromptColourScreen() {
    for (;;) {
        screen::ShowScreenImage(console_, kPromptColourPicture);
        DrawMenu();
        console_.SetBackground(screen::kBlack);
        DrawPromptSample();
        if (state_.fadeInPending) {
            fader_.FadeIn();
            state_.fadeInPending = false;
        }
        ChooseFromMenu();
        switch (menu_.cursor) {
        case kColour1:
            EditPromptColour(settings_.colour1);
            break;
        case kColour2:
            EditPromptColour(settings_.colour2);
            break;
        case kColour3:
            EditPromptColour(settings_.colour3);
            break;
        case kTest:
            ContinuePromptAt(16, 20);  // two rows under the sample
            break;
        case kPromptColoursBack:
            // Back into the rounds field, which goes on with its steps; the
            // options screen then fades in with the cursor on "players".
            LoadOptionsMenu();
            fader_.FadeOut();
            state_.fadeInPending = true;
            return;
        default:
            break;
        }
    }
}

void Shell::EditPromptColour(std::int16_t& colour) { PickColour(colour, kPromptColourBar, &Shell::DrawPromptSample); }

void Shell::EnterGameColours() {
    SetMenu("paddle1", "paddle2", "ball", "wall", "back", 1, 5, 1);
    fader_.FadeOut();
    state_.fadeInPending = true;
    GameColourScreen();
}

void Shell::GameColourScreen() {
    for (;;) {
        screen::ShowScreenImage(console_, kGameColourPicture);
        DrawMenu();
        console_.SetBackground(screen::kBlack);
        DrawFieldSample();
        if (state_.fadeInPending) {
            fader_.FadeIn();
            state_.fadeInPending = false;
        }
        ChooseFromMenu();
        switch (menu_.cursor) {
        case kPaddle1:
            EditGameColour(settings_.paddle1Colour);
            break;
        case kPaddle2:
            EditGameColour(settings_.paddle2Colour);
            break;
        case kBall:
            EditGameColour(settings_.ballColour);
            break;
        case kWall:
            EditGameColour(settings_.wallColour);
            break;
        case kGameColoursBack:
            LoadOptionsMenu();
            fader_.FadeOut();
            state_.fadeInPending = true;
            return;
        default:
            break;
        }
    }
}

void Shell::EditGameColour(std::int16_t& colour) { PickColour(colour, kGameColourBar, &Shell::DrawFieldSample); }

// Both pickers: the marker moves under the bar with Left and Right, without
// wrapping; every arrow stores the colour and shows it in the sample, and Enter
// keeps the one shown.
void Shell::PickColour(std::int16_t& colour, const ColourBar& bar, void (Shell::*drawSample)()) {
    state_.editColour = colour;
    DrawMarker(console_, bar, state_.editColour);
    do {
        WaitKey();
        if (state_.lastKey == pc::scan::kRight) ++state_.editColour;
        if (state_.lastKey == pc::scan::kLeft) --state_.editColour;
        state_.editColour = std::clamp<std::int16_t>(state_.editColour, 0, 15);
        DrawMarker(console_, bar, state_.editColour);
        colour = state_.editColour;
        (this->*drawSample)();
    } while (state_.lastKey != pc::chr::kEnter);
}

}  // namespace shell
