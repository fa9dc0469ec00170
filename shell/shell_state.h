// What the shell keeps besides the settings: the one menu list every menu
// shares, and the flags and counters of its screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shell {

struct MenuList {
    std::array<std::string, 5> labels;  // an empty label draws nothing
    std::int16_t cursor = 1;
    std::int16_t first = 1;
    std::int16_t last = 5;
};

struct ShellState {
    std::uint8_t lastKey = 0;     // the key code most recently read by a menu
    bool fadeInPending = false;   // the screen is black; the next screen drawn fades in
    bool hiddenWordSeen = false;  // the hidden word was typed during this main-menu pass
    // Fields of single screens.
    std::string entryText;
    bool roundsEntryEnabled = true;
    bool roundsEntryLock = false;
    std::int16_t slideCounter = 0;
    std::int16_t keyField = 0;
    std::int16_t editColour = 0;
    std::int16_t galleryIndex = 1;
};

}  // namespace shell
