// textrally-sim replay DEMO [--every-screen] [--attributes]: a recorded game
// replayed on virtual time, as fast as the machine goes; the last screen (or
// every screen the game showed) and how it ended. And play --record, which
// writes a scripted game down as a demo.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "host/demo/demo_file.h"
#include "host/demo/demo_player.h"
#include "host/headless/headless_host.h"
#include "pc/adlib.h"
#include "shell/shell.h"
#include "tools/sim/sim_commands.h"

namespace sim {

// Creates the demo file and starts a recorder on it; null, with the error from Create, if the file
// cannot be made. The recorder works on the file held by the same object, so the caller has to
// keep the result for as long as the game runs.
std::unique_ptr<ScriptRecording> RecordScript(const std::string& path, pc::Machine& machine, host::HeadlessHost& host,
                                              std::string& error) {
    auto recording = std::make_unique<ScriptRecording>();
    recording->file = demo::DemoFile::Create(path, error);
    if (!recording->file) return nullptr;
    recording->recorder = std::make_unique<demo::DemoRecorder>(machine, *recording->file);
    recording->recorder->Begin(host, demo::DemoHeader{demo::kFormatVersion, TEXTRALLY_VERSION, false});
    return recording;
}

// Plays the demo into a fresh machine and runs the real shell on it. The exit status tells how the
// replay went, while the game's own status is only printed.
int RunReplayCommand(int argc, char** argv) {
    bool everyScreen = false, attributes = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every-screen") == 0)
            everyScreen = true;
        else if (std::strcmp(argv[i], "--attributes") == 0)
            attributes = true;
        else
            argc = 0;
    }
    // An unknown option sets argc to 0, which ends the loop and leads here as well.
    if (argc < 3) {
        std::fprintf(stderr, "usage: textrally-sim replay DEMO [--every-screen] [--attributes]\n");
        return 2;
    }
    demo::Demo recorded;
    std::string error;
    if (!demo::ReadDemoFile(argv[2], recorded, error)) {
        std::fprintf(stderr, "textrally-sim: %s\n", error.c_str());
        return 1;
    }
    // A different version is only noted, and the replay goes ahead.
    if (recorded.header.gameVersion != TEXTRALLY_VERSION) {
        std::fprintf(stderr,
                     "textrally-sim: note: the demo was recorded by textrally %s, this is %s; it may go out of step\n",
                     recorded.header.gameVersion.c_str(), TEXTRALLY_VERSION);
    }

    pc::Machine machine;
    host::HeadlessHost host(machine);
    // The card as it was when recorded; it only decides whether the music plays.
    std::optional<pc::AdlibCard> card;
    // The card has no renderer behind it, so the replay is silent. The optional keeps it in place
    // until the function returns.
    if (recorded.header.soundCard) {
        card.emplace(machine, nullptr);
        card->Attach();
    }
    // The demo is moved away here, so its header has to be read above this point.
    demo::DemoPlayer player(machine, std::move(recorded));
    player.Begin(host);

    std::string lastShown;
    const auto show = [&](const std::string& why) {
        std::string screen = host.ScreenText();
        if (attributes) screen += host.ScreenAttributes();
        // With --attributes the colours are part of the comparison, so a change of colour alone
        // prints the screen again.
        if (screen == lastShown) return;
        lastShown = screen;
        std::printf("--- %s at %.3f s, cursor (%d, %d)%s\n", why.c_str(), static_cast<double>(host.NowUs()) / 1e6,
                    machine.CursorColumn() + 1, machine.CursorRow() + 1, machine.CursorVisible() ? "" : " hidden");
        std::fputs(screen.c_str(), stdout);
    };
    // Set before the shell runs. Calls that leave the screen unchanged print nothing.
    if (everyScreen) player.onCall = [&] { show("screen at call " + std::to_string(player.Calls())); };

    int status = 0;
    try {
        shell::Shell shell(machine);
        shell.RunProgram();
    } catch (const host::ProgramEnded& end) {
        status = end.status;
    }
    // Forgets the screen printed last, which show would otherwise leave out as a repeat when
    // --every-screen has just printed it.
    lastShown.clear();
    show("last screen");
    std::printf("=== %s, exit status %d, virtual time %.3f s\n", player.Summary().c_str(), status,
                static_cast<double>(host.NowUs()) / 1e6);
    switch (player.End()) {
    case demo::ReplayEnd::Complete:
        return 0;
    case demo::ReplayEnd::CutShort:
        return demo::kStatusCutShort;
    default:
        return demo::kStatusOutOfStep;
    }
}

}  // namespace sim
