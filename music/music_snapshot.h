// A look at the music's state from outside, for tests and tools.
#pragma once

#include <cstdint>

#include "music/music_player.h"
#include "music/rad_player.h"

namespace music {

struct MusicSnapshot {
    bool installed = false;
    bool fmPresent = false;
    bool playing = false;
    bool timerReprogrammed = false;
    std::uint16_t tickCount = 0;
    std::uint16_t tickSum = 0;
    std::uint64_t handlerCalls = 0;  // music timer interrupts so far
    std::uint64_t ticksPlayed = 0;   // of those, the ones that advanced a tune
    TunePosition position;
    const std::uint8_t* module = nullptr;
};

}  // namespace music
