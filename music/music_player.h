// Background music: the tune advances on the timer interrupt, which this
// player speeds up to 50 Hz while passing interrupts on to the previous handler
// at the standard 18.2 Hz, so the time of day keeps time.
#pragma once

#include <cstdint>

#include "pc/machine.h"

namespace music {

enum class MusicStartStatus : std::uint8_t {
    Playing = 0,
    NoFmChip = 1,      // no chip answered at install, or install has not run
    NotInstalled = 2,  // the handler has been removed
    BadSignature = 3,  // the module does not start with "RAD "
    BadVersion = 4,    // the module is not version 1.0
};

class MusicPlayer {
public:
    explicit MusicPlayer(pc::Machine& machine);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void InstallMusicTimer();
    MusicStartStatus StartMusic(const std::uint8_t* module);
    void StopMusic();
    void RemoveMusicTimer();

private:
    struct State;
    State* state_;
};

// The built-in tune, a RAD 1.0 module.
const std::uint8_t* EmbeddedTune();

}  // namespace music
