// The players type the names that the score line and the results show.
#include "match/match.h"
#include "screen/screen_catalogue.h"

namespace match {

void Match::EnterNames() {
    screen::ShowScreenImage(console_, kNameBackdrop);
    console_.SetForeground(screen::kWhite);
    console_.SetBackground(screen::kLightGrey);
    if (OnePlayer()) {
        TextAt(52, 5, "Enter Your Name");
        TextAt(52, 8, ": ");
        fader_.FadeIn();
        state.rightName = ReadName();
        fader_.FadeOut();
        return;
    }
    TextAt(52, 5, "Enter Player ONEs Name");
    TextAt(52, 8, ": ");
    fader_.FadeIn();
    state.leftName = ReadName();
    // The picture again, without a fade: it wipes the first prompt and name.
    screen::ShowScreenImage(console_, kNameBackdrop);
    TextAt(52, 5, "Enter Player TWOs Name");
    TextAt(52, 8, ": ");
    state.rightName = ReadName();
    fader_.FadeOut();
}

std::string Match::ReadName() {
    // Taken as typed: no upper-casing, no filtering. Control codes and both
    // bytes of an extended key are kept and echoed as their glyphs.
    std::string name;
    for (;;) {
        const std::uint8_t key = console_.GetKey();
        if (key == pc::chr::kEnter) return name;
        if (key == pc::chr::kBackspace) {
            if (name.empty()) continue;
            name.pop_back();
            console_.SetForeground(screen::kWhite);
            console_.PutChar(pc::chr::kBackspace);
            console_.PutChar(' ');
            console_.PutChar(pc::chr::kBackspace);
        } else if (name.size() < kNameLimit) {
            name.push_back(static_cast<char>(key));
            console_.PutChar(key);
        }
    }
}

}  // namespace match
