// The options screen: players, the speed slider, the rounds field with its
// hidden inputs, and the key editor. Every edit goes into the settings at once.
#include <algorithm>

#include "pc/keys.h"
#include "screen/screen_catalogue.h"
#include "shell/hidden_inputs.h"
#include "shell/shell.h"
#include "shell/text_entry.h"

namespace shell {

namespace {

constexpr int kTrackColumn = 8;  // the track's first cell; the knob stands at speed + 7
constexpr int kTrackRow = 12;
// One cell for each speed: the knob runs from column 8 at speed 1 to column 32 at speed 25, the
// track's last cell.
constexpr int kTrackLength = 25;
constexpr std::uint8_t kTrackChar = 196;
constexpr std::uint8_t kKnobChar = 219;
constexpr int kRoundsColumn = 11, kRoundsRow = 16;
// Four characters hold the longest hidden word and the largest special number, 9999; RoundsField
// blanks the same width.
constexpr std::size_t kRoundsLength = 4;
constexpr int kSpeedMin = 1, kSpeedMax = 25;

// The key editor's fields 1-7: the label and where it stands, where the key's
// name goes, and where each arrow leads.
struct KeyField {
    const char* label;
    int column, row;
    int nameColumn;
    // These are field numbers counted from 1, so the entry for field n is kKeyFields[n - 1].
    int right, left, up, down;
};
// Fields 1-3 form the left column, 4-6 the middle one, and 7 stands alone on the right. Right from
// field 1 leads to 4, then 7, then back to 1, while Right from field 2 goes to 5 and back to 2.
// "Back" has no key, so its name column is 0 and unused.
constexpr KeyField kKeyFields[7] = {
    {"Up", 6, 23, 12, 4, 7, 3, 2},   {"Stop", 6, 24, 12, 5, 5, 1, 3},  {"Down", 6, 25, 12, 6, 6, 2, 1},
    {"Up", 20, 23, 26, 7, 1, 6, 5},  {"Stop", 20, 24, 26, 2, 2, 4, 6}, {"Down", 20, 25, 26, 3, 3, 5, 4},
    {"Back", 34, 23, 0, 1, 4, 7, 7},
};
constexpr int kKeyEditorBack = 7;
// One past the last field: it ends the editor's loop and must never be used to index kKeyFields.
constexpr int kKeyEditorDone = 8;

// Returns a reference so that the editor stores and the display reads through the same mapping.
// Callers pass 1-6; any other number would land on p2Down.
std::uint8_t& Binding(KeyBindings& keys, int field) {
    switch (field) {
    case 1:
        return keys.p1Up;
    case 2:
        return keys.p1Stop;
    case 3:
        return keys.p1Down;
    case 4:
        return keys.p2Up;
    case 5:
        return keys.p2Stop;
    default:
        return keys.p2Down;
    }
}

// The whole entry must equal a word, in capitals; an entry that only contains one does not count.
bool IsRefusedWord(const std::string& text) {
    return std::find(kRefusedWords.begin(), kRefusedWords.end(), text) != kRefusedWords.end();
}

}  // namespace

// Also called by the colour screens on their way out, because their own labels have replaced these
// in the shared menu.
void Shell::LoadOptionsMenu() { SetMenu("players", "speed", "rounds", "keys", "back", 1, 5, kPlayers); }

void Shell::EnterOptions() {
    LoadOptionsMenu();
    OptionsScreen();
}

// Each pass redraws everything from the settings, so an editor only has to change a setting and
// return; whatever it left on the screen is covered by the picture.
void Shell::OptionsScreen() {
    for (;;) {
        screen::ShowScreenImage(console_, settings_.deathMatch ? kDeathMatchOptionsPicture : kOptionsPicture);
        DrawMenu();
        // DrawMenu leaves black on light grey behind, so both colours are set again before the
        // values are written.
        console_.SetForeground(screen::kWhite);
        console_.SetBackground(screen::kBlack);
        // The chosen word stands out in white over the picture's grey pair.
        if (settings_.onePlayer) {
            console_.MoveCursor(7, 7);
            console_.PutText("One Player");
        } else {
            console_.MoveCursor(20, 7);
            console_.PutText("Two Players");
        }
        console_.MoveCursor(10, 10);
        // The display is turned round so that a higher number means faster: the stored default 15
        // shows as 11, and the fastest, 1, shows as 25.
        console_.PutNumber(26 - settings_.speed);
        console_.SetForeground(screen::kLightBlue);
        console_.MoveCursor(settings_.speed + kTrackColumn - 1, kTrackRow);
        console_.PutChar(kKnobChar);
        console_.SetForeground(screen::kWhite);
        console_.MoveCursor(kRoundsColumn, kRoundsRow);
        console_.PutNumber(settings_.rounds);
        ShowKeyBindings();
        // The fade comes after all drawing, so the screen appears complete. Only a step that faded
        // out sets the flag; after a plain edit the new screen replaces the old one directly.
        if (state_.fadeInPending) {
            fader_.FadeIn();
            state_.fadeInPending = false;
        }
        ChooseFromMenu();
        switch (menu_.cursor) {
        case kPlayers:
            settings_.onePlayer = !settings_.onePlayer;
            break;
        case kSpeed:
            SpeedEditor();
            break;
        case kRounds:
            RoundsField();
            // Runs after every choice of "rounds", even when RoundsField returned at once, because
            // that is the case in which it switches the field on again.
            RoundsLockStep();
            break;
        case kKeys:
            KeyEditor();
            break;
        case kOptionsBack:
            menu_.cursor = kOptions;
            return;
        default:
            break;
        }
    }
}

void Shell::SpeedEditor() {
    console_.SetForeground(screen::kGrey);
    console_.SetBackground(screen::kBlack);
    console_.MoveCursor(1, 14);
    console_.PutText("(use the arrow keys to move cursor and enter to select)");
    // Enter, too, passes once through the redraw before the editor ends.
    do {
        WaitKey();
        console_.SetForeground(screen::kLightGrey);
        console_.MoveCursor(kTrackColumn, kTrackRow);
        // Redrawing the whole track wipes the knob from its old cell before it is drawn in the new
        // one.
        for (int i = 0; i < kTrackLength; ++i) console_.PutChar(kTrackChar);
        // Right raises the stored speed, which lowers the number shown. The clamp below turns 26
        // back into 25 and 0 into 1.
        if (state_.lastKey == pc::scan::kRight) ++settings_.speed;
        if (state_.lastKey == pc::scan::kLeft) --settings_.speed;
        settings_.speed = std::clamp<std::int16_t>(settings_.speed, kSpeedMin, kSpeedMax);
        console_.SetForeground(screen::kLightBlue);
        console_.MoveCursor(settings_.speed + kTrackColumn - 1, kTrackRow);
        console_.PutChar(kKnobChar);
        console_.SetForeground(screen::kLightGrey);
        console_.MoveCursor(10, 10);
        console_.PutNumber(26 - settings_.speed);
        console_.PutChar(' ');  // no digit left over when 10 becomes 9
    } while (state_.lastKey != pc::chr::kEnter);
}

// Expects a lit screen and leaves it dark with the fade-in pending, so the next pass of
// OptionsScreen lights it again.
void Shell::ShowSpecialPicture(int number) {
    fader_.FadeOut();
    screen::ShowScreenImage(console_, number);
    fader_.FadeIn();
    ContinuePromptAt(30, 25);
    fader_.FadeOut();
    state_.fadeInPending = true;
}

void Shell::RoundsField() {
    // Off after the animation: the choice then reads nothing and leaves the rounds unchanged.
    if (!state_.roundsEntryEnabled) return;
    console_.SetForeground(screen::kLightBlue);
    console_.SetBackground(screen::kLightGrey);
    console_.MoveCursor(kRoundsColumn, kRoundsRow);
    // The four spaces paint the entry field in light grey; the cursor then goes back to its start
    // for the typing.
    console_.PutText("    ");
    console_.MoveCursor(kRoundsColumn, kRoundsRow);
    console_.ShowCursor();
    state_.entryText = ReadText(console_, kRoundsLength);
    console_.HideCursor();

    // Every test runs on every entry; no word is a number, so a word leaves 3 rounds.
    if (IsRefusedWord(state_.entryText)) ShowSpecialPicture(kRefusedWordPicture);
    if (state_.entryText == kArtGroupWord) ShowSpecialPicture(kArtGroupPicture);
    // The colour screen runs to its end inside this call and reloads the options menu before the
    // entry is converted below.
    if (state_.entryText == kPromptColourWord) EnterPromptColours();
    if (state_.entryText == kGameColourWord) EnterGameColours();
    // The number tests below work on the setting itself, so a special number has to be replaced by
    // a real round count before this method returns.
    settings_.rounds = static_cast<std::int16_t>(static_cast<std::uint16_t>(TextToInt(state_.entryText)));
    if (settings_.rounds == kEndProgramNumber) {
        fader_.FadeOut();
        screen::ShowScreenImage(console_, kFarewellPicture);
        fader_.FadeIn();
        ContinuePromptAt(30, 25);
        // ClearScreen fills the cells with the current attribute, so the colours have to be set
        // before it.
        console_.SetForeground(screen::kLightGrey);
        console_.SetBackground(screen::kBlack);
        console_.ClearScreen();
        console_.ShowCursor();
        // The music's exit handler silences the chip and gives the timer back.
        console_.EndProgram(0);
    }
    if (settings_.rounds == kDeathMatchNumber) {
        // Entering the number a second time switches the mode off again. The fade covers the
        // change between the two options pictures.
        settings_.deathMatch = !settings_.deathMatch;
        fader_.FadeOut();
        state_.fadeInPending = true;
        settings_.rounds = 3;
    }
    if (settings_.rounds == kAnimationNumber) {
        Animation();
        fader_.FadeOut();
        state_.fadeInPending = true;
        settings_.rounds = 3;
    }
    // An entry that converts to 0 falls back to the default of 3 rounds.
    if (settings_.rounds == 0) settings_.rounds = 3;
}

void Shell::RoundsLockStep() {
    // The animation switched the field off; this sets the lock, and the next
    // choice of "rounds" only switches the field on again.
    if (state_.roundsEntryLock) {
        state_.roundsEntryEnabled = true;
        state_.roundsEntryLock = false;
    } else if (!state_.roundsEntryEnabled) {
        state_.roundsEntryLock = true;
    }
}

void Shell::Animation() {
    fader_.FadeOut();
    screen::ShowScreenImage(console_, kAnimationPicture0);
    fader_.FadeIn();
    // At the default speed a frame takes 150 ms, so each picture stays for 2250 ms; at speed 25 it
    // is 3750 ms, well inside 16 bits.
    const std::uint16_t holdMs = static_cast<std::uint16_t>(15 * FrameDelay(settings_.speed));
    state_.roundsEntryEnabled = false;
    state_.slideCounter = 1;
    const auto show = [&](int picture) {
        screen::ShowScreenImage(console_, picture);
        console_.WaitMs(holdMs);
    };
    for (;;) {
        show(kAnimationPicture1);
        show(kAnimationPicture0);
        // Counting starts at 1, so the fifth value is reached after four pairs of pictures 1 and
        // 0; then pictures 2, 3 and 4 follow and the count starts over.
        if (++state_.slideCounter == 5) {
            show(kAnimationPicture2);
            show(kAnimationPicture3);
            show(kAnimationPicture4);
            state_.slideCounter = 1;
        }
        // Deliberately not read: the key waits in the buffer for the options
        // screen, where an Enter makes the next, empty choice of "rounds".
        if (console_.KeyWaiting()) return;
    }
}

// Each pass takes one key: Enter captures a binding or leaves from "Back", and an arrow follows
// the links in kKeyFields. A captured key goes straight into the settings, with no way to cancel.
void Shell::KeyEditor() {
    state_.keyField = 1;
    console_.SetForeground(screen::kWhite);
    console_.SetBackground(screen::kBlack);
    console_.MoveCursor(kKeyFields[0].column, kKeyFields[0].row);
    console_.PutText(kKeyFields[0].label);
    console_.SetForeground(screen::kLightGrey);
    console_.MoveCursor(kKeyFields[kKeyEditorBack - 1].column, kKeyFields[kKeyEditorBack - 1].row);
    console_.PutText(kKeyFields[kKeyEditorBack - 1].label);
    while (state_.keyField != kKeyEditorDone) {
        WaitKey();
        if (state_.lastKey == pc::chr::kEnter) {
            if (state_.keyField == kKeyEditorBack) {
                state_.keyField = kKeyEditorDone;
            } else {
                const KeyField& field = kKeyFields[state_.keyField - 1];
                console_.MoveCursor(field.nameColumn, field.row);
                console_.ShowCursor();
                // Eight spaces clear the old name and end just before the next label: columns
                // 12-19 before the one at 20, and 26-33 before "Back" at 34.
                console_.PutText("        ");
                console_.MoveCursor(field.nameColumn, field.row);
                WaitKey();  // any key at all becomes the binding
                console_.HideCursor();
                Binding(settings_.keys, state_.keyField) = state_.lastKey;
            }
            state_.lastKey = pc::chr::kEnter;  // so nothing moves after a capture
            ShowKeyBindings();
        }
        // After "Back" the field number is 8, which would index past the end of the table.
        if (state_.keyField >= 1 && state_.keyField <= kKeyEditorBack) {
            const KeyField& field = kKeyFields[state_.keyField - 1];
            switch (state_.lastKey) {
            case pc::scan::kRight:
                state_.keyField = static_cast<std::int16_t>(field.right);
                break;
            case pc::scan::kLeft:
                state_.keyField = static_cast<std::int16_t>(field.left);
                break;
            case pc::scan::kUp:
                state_.keyField = static_cast<std::int16_t>(field.up);
                break;
            case pc::scan::kDown:
                state_.keyField = static_cast<std::int16_t>(field.down);
                break;
            default:
                break;
            }
        }
        DrawKeyFieldLabels();
    }
}

void Shell::DrawKeyFieldLabels() {
    // Once the editor is done there is no field to highlight, so the labels stay as they are until
    // OptionsScreen redraws.
    if (state_.keyField < 1 || state_.keyField > kKeyEditorBack) return;
    for (int field = 1; field <= kKeyEditorBack; ++field) {
        console_.SetForeground(field == state_.keyField ? screen::kWhite : screen::kLightGrey);
        console_.MoveCursor(kKeyFields[field - 1].column, kKeyFields[field - 1].row);
        console_.PutText(kKeyFields[field - 1].label);
    }
}

// Sets only the foreground; both callers have already made the background black.
void Shell::ShowKeyBindings() {
    console_.SetForeground(screen::kWhite);
    // Stops before "Back", which has no binding; Binding would answer 7 with player two's down
    // key.
    for (int field = 1; field < kKeyEditorBack; ++field) {
        console_.MoveCursor(kKeyFields[field - 1].nameColumn, kKeyFields[field - 1].row);
        const std::uint8_t key = Binding(settings_.keys, field);
        switch (key) {
        case pc::scan::kRight:
            console_.PutText("Rt Arw");
            break;
        case pc::scan::kLeft:
            console_.PutText("Lf Arw");
            break;
        case pc::scan::kUp:
            console_.PutText("Up Arw");
            break;
        case pc::scan::kDown:
            console_.PutText("Dn Arw");
            break;
        // Any other code as the console writes it: a control code such as
        // Enter moves the cursor and shows nothing.
        default:
            // Writes a single cell, so a longer name shown earlier must already be gone: the
            // editor blanks it, and OptionsScreen draws the picture first.
            console_.PutChar(key);
            break;
        }
    }
}

}  // namespace shell
