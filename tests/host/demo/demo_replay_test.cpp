// A whole game recorded on the headless host and replayed: every screen the
// game showed, at every wait, key read and poll, and the ending must come again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/demo/demo_player.h"
#include "host/demo/demo_recorder.h"
#include "pc/adlib.h"
#include "pc/keys.h"
#include "shell/shell.h"
#include "tests/shell/options_rig.h"
#include "tests/support/screen_player.h"

namespace {

using shell_test::OptionsRig;
using testing_match::ScreenPlayer;
using testing_match::Steer;

// What a person sees: the cells, the cursor and the colours the DAC gives them.
std::uint64_t ScreenHash(const pc::Machine& machine) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t byte) { h = (h ^ byte) * 1099511628211ull; };
    for (const std::uint8_t b : machine.Cells()) mix(b);
    mix(static_cast<std::uint64_t>(machine.CursorColumn()));
    mix(static_cast<std::uint64_t>(machine.CursorRow()));
    mix(machine.CursorVisible() ? 1 : 0);
    for (int i = 0; i < 64; ++i) {
        const pc::Rgb6 c = machine.Dac().Entry(i);
        mix(c.red);
        mix(c.green);
        mix(c.blue);
    }
    return h;
}

struct Recording {
    std::vector<std::uint64_t> screens;  // at every call, then the last screen
    int status = -1;
    std::string demo;
};

// Menu, options (two players, speed, prompt and field colours, one round,
// new keys), a two-player match, a one-player match won against the first
// opponent and lost against the second, then quit.
Recording RecordWholeGame() {
    OptionsRig rig;
    pc::AdlibCard card(rig.machine, nullptr);
    card.Attach();
    rig.machine.SetBiosTickCount(700000);
    demo::StringSink sink;
    demo::DemoRecorder recorder(rig.machine, sink);
    // Typed while the host was still opening, before the game's first call.
    rig.machine.PushKey(host::CharKey(' '));
    recorder.Begin(rig.host, demo::DemoHeader{demo::kFormatVersion, "test", true});
    Recording run;
    recorder.onCall = [&] { run.screens.push_back(ScreenHash(rig.machine)); };

    ScreenPlayer player(rig.host);
    player.names = {"Ann", "Bob", "Cy"};
    player.leftKeys = {'w', 's', 'x'};
    player.rightKeys = {pc::scan::kUp, 'k', pc::scan::kDown};
    player.leftSteer = [](int) { return Steer::Lose; };
    player.rightSteer = [](int rally) { return rally == 2 ? Steer::Lose : Steer::Win; };
    int phase = 0;
    // Each round of menu keys is typed once the main menu waits for a key.
    rig.host.onKeyWait = [&](host::HeadlessHost& h) {
        if (h.ScriptLeft() != 0 || !OptionsRig::Shows(rig.machine.Cells(), shell::kMainMenuPicture, {3, 8, 14, 20, 23}))
            return;
        switch (phase++) {
        case 0:
            rig.Keys("Down Enter Enter");                           // options, two players
            rig.Keys("Down Enter Left Left Left Left Left Enter");  // speed 15 -> 10
            rig.Keys("Down Enter");                                 // the prompt's colours
            rig.Text("qirm");
            rig.Keys(
                "Enter Enter Right Right Enter Down Enter Right Right Enter Down Enter Left Left Enter Down Down "
                "Enter");
            rig.Keys("Down Down Enter");  // the field's colours
            rig.Text("zebt");
            rig.Keys(
                "Enter Enter Right Enter Down Enter Left Enter Down Enter Left Enter Down Enter Right Enter Down "
                "Enter");
            rig.Keys("Down Down Enter");  // one round
            rig.Text("1");
            rig.Keys("Enter Down Enter Enter w Down Enter s Down Enter x");  // keys
            rig.Keys("Right Enter Down Up Enter k Up Enter Up Right Enter");
            rig.Keys("Down Enter Up Enter");  // back, play
            break;
        case 1:
            rig.Keys("Down Enter Enter Up Enter Up Enter");  // options, one player, back, play
            break;
        case 2:
            rig.Keys("Down Down Down Down Enter");  // quit
            break;
        default:
            break;
        }
    };
    rig.Run();
    EXPECT_EQ(phase, 3) << "the script reached the quit";
    EXPECT_EQ(player.rallies, 3);
    EXPECT_NE(std::find(player.log.begin(), player.log.end(), "result:You Win!|[P]lay Again [N]ext Opponent"),
              player.log.end());
    run.status = rig.status.value_or(-1);
    run.screens.push_back(ScreenHash(rig.machine));
    run.demo = sink.Text();
    return run;
}

const Recording& Recorded() {
    static const Recording run = RecordWholeGame();
    return run;
}

struct Replayed {
    std::vector<std::uint64_t> screens;
    int status = -1;
    demo::ReplayEnd end = demo::ReplayEnd::Running;
    std::string summary;
};

// Replays on a fresh machine whose clock says another time of day.
Replayed Replay(const std::string& text, bool card) {
    demo::Demo d;
    std::string error;
    EXPECT_TRUE(demo::ParseDemo(text, d, error)) << error;
    pc::Machine machine;
    host::HeadlessHost host(machine);
    machine.SetBiosTickCount(123456);
    std::optional<pc::AdlibCard> adlib;
    if (card) {
        adlib.emplace(machine, nullptr);
        adlib->Attach();
    }
    demo::DemoPlayer player(machine, d);
    player.Begin(host);
    Replayed r;
    player.onCall = [&] { r.screens.push_back(ScreenHash(machine)); };
    shell::Shell shell(machine);
    try {
        shell.RunProgram();
    } catch (const host::ProgramEnded& end) {
        r.status = end.status;
    }
    r.screens.push_back(ScreenHash(machine));
    r.end = player.End();
    r.summary = player.Summary();
    return r;
}

// The first call at which two runs showed different screens, or -1.
long FirstDifference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (a.at(i) != b.at(i)) return static_cast<long>(i);
    return -1;
}

TEST(DemoReplay, AWholeGameComesBackScreenForScreenWithOrWithoutTheSoundCard) {
    const Recording& recorded = Recorded();
    ASSERT_EQ(recorded.status, 0);
    ASSERT_NE(recorded.demo.find(" t "), std::string::npos) << "the serves' clock readings are in the demo";
    ASSERT_NE(recorded.demo.find("events\n0 0 k 20:39\n"), std::string::npos) << "the key from before the first call";
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "replayed with the sound card" : "replayed without it");
        const Replayed replayed = Replay(recorded.demo, card);
        EXPECT_EQ(replayed.end, demo::ReplayEnd::Complete) << replayed.summary;
        EXPECT_EQ(replayed.status, recorded.status);
        ASSERT_EQ(replayed.screens.size(), recorded.screens.size());
        EXPECT_EQ(FirstDifference(replayed.screens, recorded.screens, recorded.screens.size()), -1);
    }
}

TEST(DemoReplay, ADemoCutShortReplaysUpToItsEndAndSaysSo) {
    const Recording& recorded = Recorded();
    const std::size_t events = recorded.demo.find("events\n") + 7;
    // Cut inside a line two thirds of the way through: the half line is dropped.
    std::size_t cut = events + (recorded.demo.size() - events) * 2 / 3;
    while (recorded.demo[cut] == '\n') ++cut;
    const std::string text = recorded.demo.substr(0, cut + 1);
    demo::Demo d;
    std::string error;
    ASSERT_TRUE(demo::ParseDemo(text, d, error));
    const std::uint64_t lastCall = d.events.back().call;

    const Replayed replayed = Replay(text, true);
    EXPECT_EQ(replayed.end, demo::ReplayEnd::CutShort);
    EXPECT_EQ(replayed.status, demo::kStatusCutShort);
    EXPECT_NE(replayed.summary.find("cut short"), std::string::npos) << replayed.summary;
    // It went as far as the demo reaches, the same way.
    ASSERT_GT(replayed.screens.size(), lastCall);
    const std::size_t calls = replayed.screens.size() - 1;
    EXPECT_EQ(FirstDifference(replayed.screens, recorded.screens, calls), -1);
}

TEST(DemoReplay, ADemoThatNoLongerFitsTheGameIsCaughtOutOfStep) {
    const Recording& recorded = Recorded();
    // Without its first clock reading the serves would go another way.
    std::string text = recorded.demo;
    const std::size_t reading = text.find(" t ");
    const std::size_t lineStart = text.rfind('\n', reading) + 1;
    text.erase(lineStart, text.find('\n', reading) + 1 - lineStart);
    const Replayed replayed = Replay(text, true);
    EXPECT_EQ(replayed.end, demo::ReplayEnd::OutOfStep) << replayed.summary;
    EXPECT_EQ(replayed.status, demo::kStatusOutOfStep);
    EXPECT_NE(replayed.summary.find("clock"), std::string::npos) << replayed.summary;
}

}  // namespace
