// Demos: how big an hour of play is written down, and how fast the headless
// host replays it. The play is the screen player's: it steers the right paddle
// at almost every frame, as a person holding the keys does, and plays match
// after match against the ladder.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "host/demo/demo_player.h"
#include "host/demo/demo_recorder.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"
#include "tests/support/screen_player.h"

namespace {

constexpr std::uint64_t kPlayMinutes = 60;

struct EnoughPlay {};

// Title, "play", then matches without end: won ones go on to the next
// opponent, lost ones are played again.
const std::string& RecordedHour() {
    static const std::string text = [] {
        pc::Machine machine;
        host::HeadlessHost host(machine);
        demo::StringSink sink;
        demo::DemoRecorder recorder(machine, sink);
        recorder.Begin(host, demo::DemoHeader{demo::kFormatVersion, "bench", false});
        testing_match::ScreenPlayer player(host);
        player.rightSteer = [](int rally) {
            return rally % 3 == 2 ? testing_match::Steer::Lose : testing_match::Steer::Win;
        };
        player.answer = [](const std::string&, const std::string& question) { return question[0] == '[' ? 'n' : 'y'; };
        host.Type(host::CharKey(' '));
        host.Type(*host::KeyByName("Enter"));
        // Back at the main menu after the whole ladder: "play" again.
        const std::uint8_t* menu = screen::ScreenImage(shell::kMainMenuPicture) + 6;
        host.onKeyWait = [menu](host::HeadlessHost& h) {
            if (h.NowUs() > kPlayMinutes * 60'000'000) throw EnoughPlay{};
            if (h.ScriptLeft() == 0 && std::equal(menu, menu + 2 * pc::kColumns, h.Machine().Cells().begin()))
                h.Type(*host::KeyByName("Enter"));
        };
        try {
            shell::Shell shell(machine);
            shell.RunProgram();
        } catch (const EnoughPlay&) {
        } catch (const host::ProgramEnded&) {
        } catch (const host::ScriptExhausted&) {
        }
        return sink.Text();
    }();
    return text;
}

void BM_DemoBytesPerMinuteOfPlay(benchmark::State& state) {
    const std::string& text = RecordedHour();
    demo::Demo d;
    std::string error;
    demo::ParseDemo(text, d, error);
    const double minutes = static_cast<double>(demo::DemoLengthMs(d)) / 60000.0;
    for (auto _ : state) benchmark::DoNotOptimize(text.size());
    state.counters["play_minutes"] = minutes;
    state.counters["bytes_per_minute"] = static_cast<double>(text.size()) / minutes;
    state.counters["events_per_minute"] = static_cast<double>(d.events.size()) / minutes;
    state.counters["kbytes_per_hour"] = static_cast<double>(text.size()) / minutes * 60.0 / 1024.0;
}
BENCHMARK(BM_DemoBytesPerMinuteOfPlay)->Iterations(1);

void BM_HeadlessReplay(benchmark::State& state) {
    demo::Demo d;
    std::string error;
    demo::ParseDemo(RecordedHour(), d, error);
    const double minutes = static_cast<double>(demo::DemoLengthMs(d)) / 60000.0;
    for (auto _ : state) {
        pc::Machine machine;
        host::HeadlessHost host(machine);
        demo::DemoPlayer player(machine, d);
        player.Begin(host);
        try {
            shell::Shell shell(machine);
            shell.RunProgram();
        } catch (const host::ProgramEnded&) {
        }
        if (player.End() != demo::ReplayEnd::CutShort) state.SkipWithError(player.Summary().c_str());
    }
    state.counters["play_minutes_per_second"] =
        benchmark::Counter(minutes * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
