// The tick driver: the music's timer handler on interrupt 8, the timer rate,
// start and stop, and the clean-up when the program ends.
#include "music/music_player.h"

#include <atomic>
#include <cstring>

#include "music/music_snapshot.h"
#include "music/rad_player.h"

namespace music {

namespace {

using pc::kEndOfInterrupt;
using pc::kInterruptControllerPort;
using pc::kPitChannel0Port;
using pc::kPitCommandPort;

constexpr std::uint8_t kPitSquareWaveCommand = 0x36;  // channel 0, low then high byte, mode 3
// Deliberately 1193080 and not the timer's 1193182 Hz: 50 Hz gives a count of
// 23861, a tick rate of 1193182 / 23861 = 50.0055 Hz.
constexpr std::uint32_t kTickRateDividend = 1193080;
constexpr std::uint32_t kMusicTicksPerSecond = 50;

constexpr std::uint8_t kFlagSlowTiming = 0x40;

}  // namespace

struct MusicPlayer::State {
    explicit State(pc::Machine& m) : machine(m), player(m) {}

    // Jump to the previous handler: it acknowledges the interrupt itself.
    void PassInterruptOn() {
        if (savedTimerVector) {
            savedTimerVector.handler(machine, savedTimerVector.context);
        } else {
            machine.Out(kInterruptControllerPort, kEndOfInterrupt);
        }
    }

    // Timer rate r ticks per second; only with interrupts disabled.
    void SetTimerRate(std::uint32_t ticksPerSecond) {
        tickCount = static_cast<std::uint16_t>(kTickRateDividend / ticksPerSecond);
        machine.Out(kPitCommandPort, kPitSquareWaveCommand);
        machine.Out(kPitChannel0Port, static_cast<std::uint8_t>(tickCount & 0xFF));
        machine.Out(kPitChannel0Port, static_cast<std::uint8_t>(tickCount >> 8));
        tickSum = 0;
    }

    // Back to 65536 counts, 18.2 Hz; only with interrupts disabled.
    void RestoreStandardRate() {
        machine.Out(kPitCommandPort, kPitSquareWaveCommand);
        machine.Out(kPitChannel0Port, 0);
        machine.Out(kPitChannel0Port, 0);
    }

    pc::Machine& machine;
    RadPlayer player;

    bool installed = false;
    bool fmPresent = false;
    // What the timer handler and the main thread hand over by: the handler
    // touches the player and the chip only while it is true.
    std::atomic<bool> playing{false};
    bool timerReprogrammed = false;
    pc::InterruptVector savedTimerVector;
    pc::ExitProcedure savedExitHandler;
    std::uint16_t tickCount = 0;
    std::uint16_t tickSum = 0;
    std::uint64_t handlerCalls = 0;
    std::uint64_t ticksPlayed = 0;
};

// Runs on every timer interrupt, with interrupts disabled (the lock is held).
void MusicPlayer::MusicTimerHandler(pc::Machine& machine, void* context) {
    State& s = *static_cast<MusicPlayer*>(context)->state_;
    ++s.handlerCalls;
    s.tickSum = static_cast<std::uint16_t>(s.tickSum + s.tickCount);
    if (s.playing.load(std::memory_order_acquire)) {
        s.player.PlayTick();
        ++s.ticksPlayed;
    }
    if (!s.timerReprogrammed) {
        s.PassInterruptOn();
    } else if (s.tickSum < s.tickCount) {
        // The sum has passed a multiple of 65536 timer counts, one standard
        // tick's worth of time: the system clock gets its tick.
        s.PassInterruptOn();
    } else {
        machine.Out(kInterruptControllerPort, kEndOfInterrupt);
    }
}

// Runs when the program ends, however it ends; the run time then calls the
// exit handler that was in place before ours.
void MusicPlayer::MusicExitHandler(pc::Machine& machine, void* context) {
    auto* self = static_cast<MusicPlayer*>(context);
    machine.Exits().SetProcedure(self->state_->savedExitHandler);
    self->StopMusic();
    self->RemoveMusicTimer();
}

MusicPlayer::MusicPlayer(pc::Machine& machine) : state_(new State(machine)) {}

MusicPlayer::~MusicPlayer() {
    // A player that goes away leaves no handler of its own behind.
    if (state_->installed) {
        pc::Machine& machine = state_->machine;
        if (machine.Exits().Procedure() == pc::ExitProcedure{&MusicExitHandler, this}) {
            machine.Exits().SetProcedure(state_->savedExitHandler);
        }
        StopMusic();
        RemoveMusicTimer();
    }
    delete state_;
}

void MusicPlayer::InstallMusicTimer() {
    State& s = *state_;
    if (s.installed) return;
    s.fmPresent = s.player.DetectFmChip();
    if (s.fmPresent) s.player.SilenceFmChip();
    pc::InterruptsDisabled interruptsDisabled(s.machine);
    s.savedTimerVector = s.machine.GetTimerVector();
    s.savedExitHandler = s.machine.Exits().Procedure();
    s.machine.Exits().SetProcedure(pc::ExitProcedure{&MusicExitHandler, this});
    s.machine.SetTimerVector(pc::InterruptVector{&MusicTimerHandler, this});
    s.installed = true;
    s.timerReprogrammed = false;
}

MusicStartStatus MusicPlayer::StartMusic(const std::uint8_t* module) {
    State& s = *state_;
    if (!s.fmPresent) return MusicStartStatus::NoFmChip;
    if (!s.installed) return MusicStartStatus::NotInstalled;
    StopMusic();
    s.player.WriteFmRegister(0x01, 0x20);  // waveform selection on
    s.player.WriteFmRegister(0x08, 0x00);
    s.player.WriteFmRegister(0xBD, 0x00);  // nine melodic voices, no rhythm section
    if (std::memcmp(module, "RAD ", 4) != 0) return MusicStartStatus::BadSignature;
    if (module[16] != 0x10) return MusicStartStatus::BadVersion;
    const bool slowTiming = (module[17] & kFlagSlowTiming) != 0;
    if (!slowTiming && !s.timerReprogrammed) {
        pc::InterruptsDisabled interruptsDisabled(s.machine);
        s.timerReprogrammed = true;
        s.SetTimerRate(kMusicTicksPerSecond);
    } else if (slowTiming && s.timerReprogrammed) {
        pc::InterruptsDisabled interruptsDisabled(s.machine);
        s.timerReprogrammed = false;
        s.RestoreStandardRate();
    }
    s.player.Load(module);
    // Last: from here on the timer handler plays the tune.
    s.playing.store(true, std::memory_order_release);
    return MusicStartStatus::Playing;
}

void MusicPlayer::StopMusic() {
    State& s = *state_;
    {
        // Taking the lock also waits out a tick under way on another thread.
        pc::InterruptsDisabled interruptsDisabled(s.machine);
        s.playing.store(false, std::memory_order_release);
    }
    s.player.SilenceFmChip();
}

void MusicPlayer::RemoveMusicTimer() {
    State& s = *state_;
    if (!s.installed) return;
    {
        pc::InterruptsDisabled interruptsDisabled(s.machine);
        s.machine.SetTimerVector(s.savedTimerVector);
        if (s.timerReprogrammed) s.RestoreStandardRate();
    }
    s.installed = false;
}

MusicSnapshot MusicPlayer::Inspect() const {
    const State& s = *state_;
    pc::InterruptsDisabled interruptsDisabled(s.machine);
    MusicSnapshot snapshot;
    snapshot.installed = s.installed;
    snapshot.fmPresent = s.fmPresent;
    snapshot.playing = s.playing.load(std::memory_order_acquire);
    snapshot.timerReprogrammed = s.timerReprogrammed;
    snapshot.tickCount = s.tickCount;
    snapshot.tickSum = s.tickSum;
    snapshot.handlerCalls = s.handlerCalls;
    snapshot.ticksPlayed = s.ticksPlayed;
    snapshot.position = s.player.Position();
    snapshot.module = s.player.Module();
    return snapshot;
}

}  // namespace music
