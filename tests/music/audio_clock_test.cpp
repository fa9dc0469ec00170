// The sound output's clock: interrupts run at their own sample whatever the
// buffer size, register writes are heard from there, and no time is lost.
#include <gtest/gtest.h>

#include <memory>

#include "host/audio/audio_renderer.h"
#include "music_test_support.h"

namespace musictest {
namespace {

struct HeardWrite {
    std::uint64_t sample;
    std::uint8_t index;
    std::uint8_t value;
    bool operator==(const HeardWrite&) const = default;
};

// An emulator that notes at which sample each write would first be heard.
class ListeningEmulator : public host::OplEmulator {
public:
    explicit ListeningEmulator(std::vector<HeardWrite>& heard) : heard_(heard) {}
    void Write(std::uint8_t index, std::uint8_t value) override { heard_.push_back({sample_, index, value}); }
    void Render(std::int16_t* out, int frames) override {
        for (int i = 0; i < frames; ++i) out[i] = 0;
        sample_ += static_cast<std::uint64_t>(frames);
    }

private:
    std::vector<HeardWrite>& heard_;
    std::uint64_t sample_ = 0;
};

// The host while the renderer is the clock: a wait is rendered time.
class RenderedHost : public pc::HostInterface {
public:
    RenderedHost(host::AudioRenderer& renderer, int bufferFrames) : renderer_(renderer), bufferFrames_(bufferFrames) {}
    void Sleep(std::uint32_t microseconds) override { RenderFrames(microseconds * 48 / 1000); }
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { throw ProgramEnded{status}; }
    void RenderFrames(std::uint64_t frames) {
        std::vector<std::int16_t> buffer(static_cast<std::size_t>(bufferFrames_));
        while (frames > 0) {
            const int n = static_cast<int>(std::min<std::uint64_t>(frames, static_cast<std::uint64_t>(bufferFrames_)));
            renderer_.Render(buffer.data(), n);
            frames -= static_cast<std::uint64_t>(n);
        }
    }

private:
    host::AudioRenderer& renderer_;
    int bufferFrames_;
};

// Passes the card's writes on to the renderer, noting the time of each.
class TimedSink : public pc::OplSink {
public:
    explicit TimedSink(host::AudioRenderer& renderer) : renderer_(renderer) {}
    void OplWrite(std::uint64_t timePit, std::uint8_t index, std::uint8_t value) override {
        expected.push_back(renderer_.SampleAtPit(timePit));
        renderer_.OplWrite(timePit, index, value);
    }
    std::vector<std::uint64_t> expected;  // the sample each write belongs to

private:
    host::AudioRenderer& renderer_;
};

struct ClockRun {
    std::vector<HeardWrite> heard;
    std::vector<std::uint64_t> expected;
};

// Plays the tune for `seconds` through the renderer at 48 kHz.
ClockRun PlayThroughRenderer(int bufferFrames, double seconds) {
    ClockRun run;
    pc::Machine machine;
    host::AudioRenderer renderer(machine, std::make_unique<ListeningEmulator>(run.heard), 48000);
    TimedSink timed(renderer);
    pc::AdlibCard card(machine, &timed);
    card.Attach();
    RenderedHost renderedHost(renderer, bufferFrames);
    machine.AttachHost(&renderedHost);
    music::MusicPlayer player(machine);
    player.InstallMusicTimer();
    EXPECT_TRUE(player.Inspect().fmPresent) << "detection runs on rendered time";
    player.StartMusic(music::EmbeddedTune());
    renderedHost.RenderFrames(static_cast<std::uint64_t>(seconds * 48000));
    EXPECT_EQ(renderer.DroppedWrites(), 0u);
    player.StopMusic();
    renderedHost.RenderFrames(1);
    run.expected = timed.expected;
    return run;
}

TEST(AudioClock, WritesLandOnTheSameSampleWhateverTheBufferSize) {
    const ClockRun reference = PlayThroughRenderer(512, 20.0);
    ASSERT_GT(reference.heard.size(), 3000u);
    for (int bufferFrames : {1, 7, 64, 441, 1024, 4096}) {
        SCOPED_TRACE("buffer of " + std::to_string(bufferFrames));
        const ClockRun run = PlayThroughRenderer(bufferFrames, 20.0);
        ASSERT_EQ(run.heard.size(), reference.heard.size());
        EXPECT_TRUE(run.heard == reference.heard);
    }
}

TEST(AudioClock, EveryWriteIsHeardFromTheSampleOfItsTime) {
    // A tick's writes carry the time of their interrupt, the main thread's
    // the time the clock stood at; each is heard from exactly that sample.
    const ClockRun run = PlayThroughRenderer(333, 5.0);
    ASSERT_EQ(run.heard.size(), run.expected.size());
    for (std::size_t i = 0; i < run.heard.size(); ++i) {
        ASSERT_EQ(run.heard[i].sample, run.expected[i]) << "write " << i;
    }
    // And the ticks are 23861 timer counts apart: 959 or 960 samples at 48 kHz.
    std::vector<std::uint64_t> tickSamples;
    for (std::size_t i = 1; i < run.heard.size(); ++i) {
        if (run.heard[i].sample != run.heard[i - 1].sample) tickSamples.push_back(run.heard[i].sample);
    }
    ASSERT_GT(tickSamples.size(), 40u);
    // (from the second tick on: before it come the start's own writes, and
    // after the last one the stop's)
    for (std::size_t i = 2; i + 1 < tickSamples.size(); ++i) {
        const std::uint64_t ticks = (tickSamples[i] - tickSamples[i - 1] + 480) / 960;
        const std::uint64_t exact = (ticks * 23861 * 48000 + pc::kPitHz / 2) / pc::kPitHz;
        EXPECT_LE(tickSamples[i] - tickSamples[i - 1], exact + 1);
        EXPECT_GE(tickSamples[i] - tickSamples[i - 1] + 1, exact);
    }
}

TEST(AudioClock, AnHourOfRenderedTimeLosesNoTick) {
    pc::Machine machine;
    std::vector<HeardWrite> heard;
    host::AudioRenderer renderer(machine, std::make_unique<ListeningEmulator>(heard), 44100);
    const std::uint64_t hourFrames = 3600ull * 44100;
    std::vector<std::int16_t> buffer(1024);
    for (std::uint64_t done = 0; done < hourFrames; done += 1000) renderer.Render(buffer.data(), 1000);
    EXPECT_EQ(machine.NowPit(), 3600ull * pc::kPitHz);
    // The standard rate: one BIOS tick every 65536 counts, the first at 65536.
    EXPECT_EQ(machine.BiosTimerCalls(), 3600ull * pc::kPitHz / 65536);
    EXPECT_EQ(renderer.SampleAtPit(machine.NowPit()), hourFrames);
}

}  // namespace
}  // namespace musictest
