// The menu list: five labels down the right-hand panel, the cursor that Up and
// Down move with wrap-around, and the key waits of the menus.
#include "pc/keys.h"
#include "screen/screen_catalogue.h"
#include "shell/hidden_inputs.h"
#include "shell/shell.h"

namespace shell {

namespace {
constexpr int kLabelColumn = 71;
constexpr int kLabelRows[5] = {3, 8, 14, 20, 23};
}  // namespace

void Shell::SetMenu(const char* l1, const char* l2, const char* l3, const char* l4, const char* l5, int first, int last,
                    std::optional<int> cursor) {
    menu_.labels = {l1, l2, l3, l4, l5};
    menu_.first = static_cast<std::int16_t>(first);
    menu_.last = static_cast<std::int16_t>(last);
    if (cursor) menu_.cursor = static_cast<std::int16_t>(*cursor);
}

void Shell::DrawMenu() {
    console_.SetBackground(screen::kLightGrey);
    if (menu_.cursor < 1 || menu_.cursor > 5) return;
    console_.MoveCursor(kLabelColumn, kLabelRows[menu_.cursor - 1]);
    console_.SetForeground(screen::kWhite);
    console_.PutText(menu_.labels[menu_.cursor - 1]);
    console_.SetForeground(screen::kBlack);
    for (int item = 1; item <= 5; ++item) {
        if (item == menu_.cursor) continue;
        console_.MoveCursor(kLabelColumn, kLabelRows[item - 1]);
        console_.PutText(menu_.labels[item - 1]);  // as it stands: no padding, no line end
    }
}

void Shell::MoveMenuCursor(int first, int last) {
    if (state_.lastKey == pc::scan::kUp) {
        menu_.cursor = static_cast<std::int16_t>(menu_.cursor == first ? last : menu_.cursor - 1);
    } else if (state_.lastKey == pc::scan::kDown) {
        menu_.cursor = static_cast<std::int16_t>(menu_.cursor == last ? first : menu_.cursor + 1);
    }
}

void Shell::ChooseFromMenu() {
    do {
        WaitKey();
        MoveMenuCursor(menu_.first, menu_.last);
        DrawMenu();
    } while (state_.lastKey != pc::chr::kEnter);
}

void Shell::WaitKey() {
    // An extended key's 0 is skipped: the menus act on its scan code.
    state_.lastKey = 0;
    do {
        state_.lastKey = console_.GetKey();
    } while (state_.lastKey == 0);
}

namespace {

// The hidden word's letters, one comparison each: the word is never stored as
// one text (an array of its letters would lie in the program as that text).
bool IsHiddenLetter(int place, std::uint8_t key) {
    switch (place) {
    case 0:
        return key == kHiddenLetter1;
    case 1:
        return key == kHiddenLetter2;
    case 2:
        return key == kHiddenLetter3;
    case 3:
        return key == kHiddenLetter4;
    case 4:
        return key == kHiddenLetter5;
    default:
        return false;
    }
}

}  // namespace

void Shell::MainMenuKey() {
    state_.lastKey = 0;
    for (;;) {
        int matched = 0;
        while (matched < 5) {
            state_.lastKey = console_.GetKey();
            if (!IsHiddenLetter(matched, state_.lastKey)) break;
            ++matched;
        }
        if (matched == 5) {
            fader_.FadeOut();
            state_.fadeInPending = true;
            state_.hiddenWordSeen = true;
            screen::ShowScreenImage(console_, kHiddenWordPicture);
            fader_.FadeIn();
            // A single key read, deliberately: an extended key's scan code stays
            // buffered and becomes the first key of the next menu read.
            (void)console_.GetKey();
            fader_.FadeOut();
        }
        // The key that broke the word is the one returned; a 0 byte starts the
        // word again and its scan code then ends the call.
        if (state_.lastKey != 0) return;
        if (state_.hiddenWordSeen) return;
    }
}

}  // namespace shell
