// Background music: the tune advances on the timer interrupt, which this
// player speeds up to 50 Hz while passing interrupts on to the previous handler
// at the standard 18.2 Hz, so the time of day keeps time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/machine.h"

namespace music {

struct MusicSnapshot;  // music_snapshot.h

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

    // For tests and tools: the driver's and the player's state.
    MusicSnapshot Inspect() const;

private:
    struct State;
    static void MusicTimerHandler(pc::Machine& machine, void* context);
    static void MusicExitHandler(pc::Machine& machine, void* context);
    State* state_;
};

// The built-in tune, a RAD 1.0 module, and its length in bytes.
const std::uint8_t* EmbeddedTune();
std::size_t EmbeddedTuneSize();

}  // namespace music
