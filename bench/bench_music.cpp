// The music's cost on the audio thread: one second of the tune rendered the
// way the sound device's callback renders it (the timer interrupts with the
// player's ticks, the card, the OPL emulator), for each emulator. The
// pct_of_core counter is the share of one core that playing takes.
#include <time.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/audio/audio_renderer.h"
#include "host/audio/opl_emulator.h"
#include "music/music_player.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace {

constexpr int kRateHz = 48000;
constexpr int kBufferFrames = 512;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// No emulator at all: what the player, the card and the clock cost alone.
class SilentEmulator : public host::OplEmulator {
public:
    void Write(std::uint8_t, std::uint8_t) override {}
    void Render(std::int16_t* out, int frames) override {
        for (int i = 0; i < frames; ++i) out[i] = 0;
    }
};

class RenderingHost : public pc::HostInterface {
public:
    explicit RenderingHost(host::AudioRenderer& renderer) : renderer_(renderer) {}
    void Sleep(std::uint32_t microseconds) override {
        Render(static_cast<int>(microseconds * (kRateHz / 1000) / 1000));
    }
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int) override { std::abort(); }
    void Render(int frames) {
        while (frames > 0) {
            const int n = frames < kBufferFrames ? frames : kBufferFrames;
            renderer_.Render(buffer_.data(), n);
            frames -= n;
        }
    }

private:
    host::AudioRenderer& renderer_;
    std::vector<std::int16_t> buffer_ = std::vector<std::int16_t>(kBufferFrames);
};

void PlaySeconds(benchmark::State& state, std::unique_ptr<host::OplEmulator> emulator) {
    pc::Machine machine;
    host::AudioRenderer renderer(machine, std::move(emulator), kRateHz);
    pc::AdlibCard card(machine, &renderer);
    card.Attach();
    RenderingHost renderingHost(renderer);
    machine.AttachHost(&renderingHost);
    music::MusicPlayer player(machine);
    player.InstallMusicTimer();
    player.StartMusic(music::EmbeddedTune());
    const double startCpu = ThreadCpuSeconds();
    for (auto _ : state) renderingHost.Render(kRateHz);
    const double cpuSeconds = ThreadCpuSeconds() - startCpu;
    state.counters["pct_of_core"] = 100.0 * cpuSeconds / static_cast<double>(state.iterations());
    state.SetLabel("one second of music per iteration");
}

void BM_MusicSecond(benchmark::State& state) {
    const auto core = static_cast<host::OplCore>(state.range(0));
    PlaySeconds(state, host::MakeOplEmulator(core, kRateHz));
}
BENCHMARK(BM_MusicSecond)
    ->ArgName("core")
    ->Arg(static_cast<int>(host::OplCore::Nuked))
    ->Arg(static_cast<int>(host::OplCore::Dosbox))
    ->Arg(static_cast<int>(host::OplCore::Mame))
    ->Iterations(117)  // the introduction and one whole loop of the tune
    ->Unit(benchmark::kMillisecond);

void BM_MusicSecondWithoutEmulator(benchmark::State& state) { PlaySeconds(state, std::make_unique<SilentEmulator>()); }
BENCHMARK(BM_MusicSecondWithoutEmulator)->Iterations(117)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
