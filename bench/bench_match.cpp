// What one rally frame costs: the bytes the terminal is sent for it (the game
// rewrites ball, paddles and both walls every frame; the encoder skips the
// cells that did not change) and the host time the frame takes, against the
// fastest frameDelay of 10 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "host/terminal/cell_encoder.h"
#include "match/match.h"
#include "pc/machine.h"
#include "screen/palette_fader.h"
#include "screen/text_console.h"

namespace {

struct Field {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    screen::TextConsole console{machine};
    screen::PaletteFader fader{console};
    bool onePlayer = true;
    match::Match m{console, fader, Config()};
    pc::CellMemory previous{};
    host::CellEncoder encoder;
    std::string out;

    match::MatchConfig Config() {
        match::MatchConfig c;
        c.onePlayer = &onePlayer;
        c.frameDelay = 10;
        return c;
    }

    Field(bool deathMatch) {
        m.config.deathMatch = deathMatch;
        m.state.leftName = "Sir Lumpy Kettle";
        m.state.rightName = "Player";
        // The right paddle follows the ball with the player's keys, one key per
        // frame like a person holding them; in death match the space bar too.
        host.onInput = [this, deathMatch](host::HeadlessHost& h) {
            if (h.Machine().KeyQueued()) return;
            const auto& r = m.rally;
            std::uint8_t key = '5';
            if (deathMatch && (r.ballX & 1))
                key = ' ';
            else if (r.rightTop + 1 < r.ballY)
                key = '2';
            else if (r.rightTop + 1 > r.ballY)
                key = '8';
            h.Machine().PushKey(host::CharKey(key));
        };
        Serve();
    }

    void Serve() {
        m.ResetRally();
        m.StartRally();
        Encode();
    }

    std::size_t Encode() {
        out.clear();
        const host::CursorState cursor{machine.CursorVisible(), machine.CursorColumn(), machine.CursorRow()};
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), cursor, out);
        return out.size();
    }

    int CellsChanged() {
        int n = 0;
        for (int i = 0; i < pc::kCellBytes; i += 2)
            n += machine.Cells()[i] != previous[i] || machine.Cells()[i + 1] != previous[i + 1];
        previous = machine.Cells();
        return n;
    }
};

void RallyFrames(benchmark::State& state, bool deathMatch) {
    Field field(deathMatch);
    // First a survey, untimed: what each frame changes and sends. A rally's
    // first frame, which puts the walls up, is counted apart.
    std::int64_t frames = 0, bytes = 0, cells = 0, maxBytes = 0;
    bool first = true;
    field.CellsChanged();
    for (int i = 0; i < 20000; ++i) {
        if (field.m.RallyFrame()) {
            field.Serve();
            field.CellsChanged();
            first = true;
            continue;
        }
        const auto sent = static_cast<std::int64_t>(field.Encode());
        const int changed = field.CellsChanged();
        if (first) {
            first = false;
            continue;
        }
        ++frames;
        bytes += sent;
        cells += changed;
        if (sent > maxBytes) maxBytes = sent;
    }
    // Then the time: the game's frame (its wait is virtual) and the encoding.
    for (auto _ : state) {
        if (field.m.RallyFrame()) field.Serve();
        benchmark::DoNotOptimize(field.Encode());
    }
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frames);
    state.counters["max_bytes_per_frame"] = static_cast<double>(maxBytes);
    state.counters["cells_per_frame"] = static_cast<double>(cells) / static_cast<double>(frames);
    // Time per frame as a percentage of the fastest frameDelay (10 ms):
    // elapsed / (iterations x 0.1 ms).
    state.counters["pct_of_10ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-4,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RallyFrame(benchmark::State& state) { RallyFrames(state, false); }
void BM_RallyFrameDeathMatch(benchmark::State& state) { RallyFrames(state, true); }

BENCHMARK(BM_RallyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyFrameDeathMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
