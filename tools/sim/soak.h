// The soak: the whole program on the headless host under a seeded random mix
// of keys, run after run, until the events are spent. Every char byte,
// extended keys, bursts past the keyboard buffer, held keys, the hidden word,
// the rounds field's hidden inputs and the break key. A run may end only as
// the game ends itself (status 0, or 255 after the break key); the game must
// never go longer without looking at the keyboard than its longest wait.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

struct SoakOptions {
    std::uint64_t seed = 1;
    std::uint64_t events = 1000000;
};

struct SoakReport {
    std::uint64_t events = 0;        // keys typed (a burst counts each key)
    std::uint64_t runs = 0;          // programs started
    std::uint64_t endedByQuit = 0;   // status 0
    std::uint64_t endedByBreak = 0;  // status 255
    std::uint64_t longestGapUs = 0;  // longest virtual time without a key read or poll
    std::uint64_t virtualUs = 0;     // virtual time of all runs together
    bool failed = false;
    std::string failure;     // what went wrong, with the seed and the event count
    std::string lastScreen;  // the screen when it went wrong
};

// The longest stretch the game may go without reading or polling the keyboard.
// The longest it does on purpose are a match's closing pauses (up to about
// 24 s of waits with no key read, as the soak measures) and the options' animation, which shows five
// pictures between two looks at the keyboard, each 150 ms times the speed
// setting: 18.75 s at the slowest. A minute is past anything meant.
constexpr std::uint64_t kLongestQuietUs = 60ull * 1000 * 1000;

SoakReport RunSoak(const SoakOptions& options);

}  // namespace sim
