// The real-time path: the music's timer runs on the audio thread while the
// game's thread starts, stops and ends it. Built with ThreadSanitizer these
// tests show the hand-over is clean.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/audio/audio_output.h"
#include "host/audio/audio_renderer.h"
#include "music_test_support.h"

namespace musictest {
namespace {

using Clock = std::chrono::steady_clock;

// The game's host when another thread runs the clock: waits only wait.
class WallClockHost : public pc::HostInterface {
public:
    // Leaves the machine's clock alone, unlike VirtualHost: rendering on the audio thread moves it
    // on, so a wait here only gives that thread time to run.
    void Sleep(std::uint32_t microseconds) override {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    }
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { throw ProgramEnded{status}; }
};

// Stands in for a sound device: renders buffers at the pace they would play.
class PacedAudioThread {
public:
    // The renderer is held by reference and must outlive this object. Each deadline is counted
    // from the one before, not from the time of waking, so a late buffer is made up for and the
    // pace does not drift. 256 frames at 48000 Hz give a period of 5333 us.
    PacedAudioThread(host::AudioRenderer& renderer, int bufferFrames)
        : thread_([this, &renderer, bufferFrames] {
              std::vector<std::int16_t> buffer(static_cast<std::size_t>(bufferFrames));
              auto deadline = Clock::now();
              const auto period = std::chrono::microseconds(1000000LL * bufferFrames / renderer.SampleRateHz());
              while (!stop_.load()) {
                  renderer.Render(buffer.data(), bufferFrames);
                  deadline += period;
                  std::this_thread::sleep_until(deadline);
              }
          }) {}
    // The flag is read once per buffer, so the join can take about a period. Without the join,
    // destroying a running std::thread would end the process.
    ~PacedAudioThread() {
        stop_ = true;
        thread_.join();
    }

private:
    // Must stay above thread_: members are initialised in this order, and the new thread reads the
    // flag at once.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// With interrupts held off, the music's tick cannot run on the audio thread in the middle of the
// read.
std::uint8_t ReadRegister(pc::Machine& machine, const pc::AdlibCard& card, int index) {
    pc::InterruptsDisabled interruptsDisabled(machine);
    return card.Register(static_cast<std::uint8_t>(index));
}

bool AllKeysOff(pc::Machine& machine, const pc::AdlibCard& card) {
    for (int c = 0; c < 9; ++c) {
        if (ReadRegister(machine, card, 0xB0 + c) & 0x20) return false;
    }
    return true;
}

TEST(RealTime, StartStopAndExitWhileTheAudioThreadPlays) {
    pc::Machine machine;
    WallClockHost wallClock;
    machine.AttachHost(&wallClock);
    host::AudioRenderer renderer(machine, host::MakeOplEmulator(host::kDefaultOplCore, 48000), 48000);
    pc::AdlibCard card(machine, &renderer);
    card.Attach();
    {
        // Declared before the player, so it is destroyed after it: the clock keeps running until
        // the player has gone. The timer vector is read only after this block, when the thread has
        // been joined.
        PacedAudioThread audio(renderer, 256);
        music::MusicPlayer player(machine);
        player.InstallMusicTimer();  // detection waits on the audio thread's clock
        ASSERT_TRUE(player.Inspect().fmPresent);
        for (int round = 0; round < 3; ++round) {
            ASSERT_EQ(player.StartMusic(music::EmbeddedTune()), music::MusicStartStatus::Playing);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            player.StopMusic();
            EXPECT_TRUE(AllKeysOff(machine, card)) << "a tick slipped in after the stop";
        }
        player.StartMusic(music::EmbeddedTune());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // At 20 ms a tick the last 100 ms bring only about 5, so the bound relies on the count
        // running on across starts: 550 ms of music in all is about 27 ticks.
        EXPECT_GT(player.Inspect().ticksPlayed, 15u);
        // EndProgram comes back as an exception because this host's Terminate throws. The audio
        // thread is still rendering at that moment, and the 30 ms further down keep it going after
        // the music's timer has been given up.
        try {
            machine.EndProgram(0);
        } catch (const ProgramEnded&) {
        }
        EXPECT_EQ(machine.TimerPeriodPit(), 65536u);
        EXPECT_TRUE(AllKeysOff(machine, card));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_EQ(machine.GetTimerVector(), pc::Machine::BiosTimerVector());
    EXPECT_EQ(renderer.DroppedWrites(), 0u);
}

// Runs `body` with stderr going to a file, and returns what was written.
template <typename Body>
std::string CapturedStderr(Body body) {
    // Has to be a writable array, as mkstemp replaces the X's in place.
    char path[] = "/tmp/textrally-stderr-XXXXXX";
    const int file = mkstemp(path);
    // Flushed before the switch so that earlier text does not end up in the file, and again after
    // the body so that its own text does. Switching the descriptor itself also catches what C
    // libraries print.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(path);
    return text;
}

TEST(RealTime, SoundTurnedOffLeavesNoCard) {
    pc::Machine machine;
    std::string error;
    host::AudioOptions options;
    options.mute = true;
    EXPECT_EQ(host::AudioOutput::Open(machine, options, error), nullptr);
    // With no card on the bus the port reads 0xFF.
    EXPECT_EQ(machine.In(pc::kAdlibIndexPort), 0xFF);

    setenv("TEXTRALLY_MUTE", "1", 1);
    EXPECT_EQ(host::AudioOutput::Open(machine, host::AudioOptions{}, error), nullptr);
    EXPECT_EQ(error, "sound is turned off");
    // The environment belongs to the whole process, so a mute left set would silence the tests
    // that follow.
    unsetenv("TEXTRALLY_MUTE");
}

TEST(RealTime, AMissingDeviceFailsWithoutAWord) {
    pc::Machine machine;
    std::string error;
    // Without a sound card ALSA has plenty to say, none of which may show.
    unsetenv("SDL_AUDIODRIVER");
    // Lives outside the lambda so that a device that did open can be seen afterwards and the test
    // skipped. SDL_AUDIODRIVER is cleared first, since a dummy driver named there would open
    // without any hardware.
    std::unique_ptr<host::AudioOutput> output;
    const std::string said =
        CapturedStderr([&] { output = host::AudioOutput::Open(machine, host::AudioOptions{}, error); });
    if (output) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(said, "");
    EXPECT_NE(error, "");
    EXPECT_EQ(machine.In(pc::kAdlibIndexPort), 0xFF);
}

TEST(RealTime, TheTunePlaysThroughAnSdlDevice) {
    // SDL's dummy driver takes the samples and discards them, so this runs without a sound card.
    // The variable is needed only while the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pc::Machine machine;
    WallClockHost wallClock;
    machine.AttachHost(&wallClock);
    std::string error;
    std::unique_ptr<host::AudioOutput> output = host::AudioOutput::Open(machine, host::AudioOptions{}, error);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(output, nullptr) << error;
    {
        music::MusicPlayer player(machine);
        player.InstallMusicTimer();
        ASSERT_TRUE(player.Inspect().fmPresent);
        ASSERT_EQ(player.StartMusic(music::EmbeddedTune()), music::MusicStartStatus::Playing);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // 400 ms at 20 ms a tick is about 20 ticks; half of that leaves room for a slow machine.
        EXPECT_GT(player.Inspect().ticksPlayed, 10u);
        player.StopMusic();
        // The player lets go of the timer while the device still drives the clock, and only then
        // is the device closed.
        player.RemoveMusicTimer();
    }
    output->Close();
    EXPECT_EQ(machine.In(pc::kAdlibIndexPort), 0xFF) << "the card leaves with the device";
    const host::AudioStats stats = output->Stats();
    EXPECT_GT(stats.callbacks, 0u);
    EXPECT_EQ(stats.droppedWrites, 0u);
}

}  // namespace
}  // namespace musictest
