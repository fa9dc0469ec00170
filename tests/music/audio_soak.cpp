// The long listen: the tune through SDL's dummy device in real time, by
// default for ten minutes, checking that the callback never fell behind.
// Opt-in, as it takes that long:
//   TEXTRALLY_SOAK=1 [TEXTRALLY_SOAK_SECONDS=600] ctest --preset default -L soak
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/audio/audio_output.h"
#include "music/music_player.h"
#include "music/music_snapshot.h"
#include "pc/machine.h"

namespace {

// Differs from the 0 and 1 of a finished run, so a skipped run is neither a pass nor a failure.
constexpr int kSkipped = 77;

class WallClockHost : public pc::HostInterface {
public:
    // Only lets real time pass; it does not move the machine's clock itself.
    void Sleep(std::uint32_t microseconds) override {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    }
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { std::exit(status); }
};

}  // namespace

int main() {
    // Only the variable's presence counts, not its value.
    if (std::getenv("TEXTRALLY_SOAK") == nullptr) {
        std::printf("skipped: set TEXTRALLY_SOAK=1 to listen for ten minutes\n");
        return kSkipped;
    }
    const char* secondsText = std::getenv("TEXTRALLY_SOAK_SECONDS");
    const int seconds = secondsText ? std::atoi(secondsText) : 600;
    // SDL reads this when its audio starts, so it must be set before the output is opened. The
    // last argument overrides a driver chosen by the caller.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared first and so destroyed last: the output and the player both work on this machine.
    pc::Machine machine;
    WallClockHost wallClock;
    machine.AttachHost(&wallClock);
    std::string error;
    std::unique_ptr<host::AudioOutput> output = host::AudioOutput::Open(machine, host::AudioOptions{}, error);
    if (!output) {
        std::printf("FAIL: no dummy device: %s\n", error.c_str());
        return 1;
    }
    music::MusicPlayer player(machine);
    player.InstallMusicTimer();
    if (player.StartMusic(music::EmbeddedTune()) != music::MusicStartStatus::Playing) {
        std::printf("FAIL: the tune did not start\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // Taken right beside the wall clock's start, so that both lengths below cover the same
    // stretch.
    const std::uint64_t startPit = machine.NowPit();
    for (int s = 1; s <= seconds; ++s) {
        // Waiting for an absolute time keeps late wake-ups from adding up: second 600 is due 600 s
        // after the start, however long the printing took.
        std::this_thread::sleep_until(start + std::chrono::seconds(s));
        if (s % 60 == 0) {
            const host::AudioStats stats = output->Stats();
            std::printf("%4d s: %llu callbacks, %llu underruns\n", s, static_cast<unsigned long long>(stats.callbacks),
                        static_cast<unsigned long long>(stats.underruns));
            std::fflush(stdout);
        }
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double musicSeconds = static_cast<double>(machine.NowPit() - startPit) / pc::kPitHz;
    // Taken before the stop, so the tick count describes the tune while it was still playing.
    const music::MusicSnapshot look = player.Inspect();
    player.StopMusic();
    output->Close();
    // Read again after closing, so the verdict rests on the run's final totals and not on the last
    // minute's report.
    const host::AudioStats stats = output->Stats();
    std::printf("%.1f s of wall time, %.1f s of music, %llu ticks played\n", wallSeconds, musicSeconds,
                static_cast<unsigned long long>(look.ticksPlayed));
    std::printf("%llu callbacks of %d frames at %d Hz, %llu underruns, %llu dropped writes\n",
                static_cast<unsigned long long>(stats.callbacks), output->BufferFrames(), output->SampleRateHz(),
                static_cast<unsigned long long>(stats.underruns), static_cast<unsigned long long>(stats.droppedWrites));
    std::printf("render time: %.3f%% of the music's length, longest callback %llu us (a buffer lasts %d us)\n",
                100.0 * static_cast<double>(stats.totalRenderUs) / 1e6 / musicSeconds,
                static_cast<unsigned long long>(stats.maxRenderUs),
                output->BufferFrames() * 1000000 / output->SampleRateHz());
    // A tick lasts 23861 timer counts, about 50 a second, so 600 s of music should give about
    // 30,000.
    const double expectedTicks = musicSeconds * pc::kPitHz / 23861;
    // Two ticks may be missing, to allow for the edges of the measured stretch. The tick test uses
    // the machine's clock, which would hide a clock that runs slow, so the last condition holds
    // that clock against real time: 600 s of wall time need more than 540 s of music.
    const bool ok = stats.underruns == 0 && stats.droppedWrites == 0 &&
                    static_cast<double>(look.ticksPlayed + 2) >= expectedTicks && musicSeconds > 0.9 * wallSeconds;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
