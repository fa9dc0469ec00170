// textrally: the game in a terminal or in a window.
//
// The game itself takes no arguments; these only choose where it is shown and
// how the sound card is realised.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/demo_session.h"
#include "app/host_choice.h"
#include "host/audio/audio_output.h"
#include "host/terminal/terminal_host.h"
#include "host/window/window_host.h"
#include "pc/machine.h"
#include "shell/shell.h"

namespace {

void PrintHelp() {
    std::printf(
        "usage: textrally [--terminal | --window] [--mute] [--no-alt-screen]\n"
        "                 [--colours=auto|palette|truecolour|256] [--font-width=8|9] [--full-screen]\n"
        "                 [--record DEMO | --replay DEMO]\n"
        "  --terminal        play in this terminal (the choice when started from one)\n"
        "  --window          play in a window (the choice without a terminal, given a display)\n"
        "  --mute            no sound card: the game runs silent (also TEXTRALLY_MUTE=1)\n"
        "  --no-alt-screen   play on the terminal's normal screen\n"
        "  --colours=...     force the terminal's own palette, 24-bit colour or the 256-colour cube\n"
        "                    (also TEXTRALLY_COLOUR=palette|24bit|256)\n"
        "  --font-width=8|9  the window's characters 9 dots wide as on the VGA (720x400), or 8 (640x400)\n"
        "  --full-screen     start the window full screen (Alt+Enter or F11 toggles it)\n"
        "  --record DEMO     play as usual and write every input the game takes to DEMO\n"
        "  --replay DEMO     play DEMO back at its recorded pace; Esc or Ctrl-C ends it\n"
        "  --version         print the version and end\n");
}

// A variable that is set but empty counts as no display, hence the look at the first character as
// well as the pointer.
bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    host::TerminalOptions options;
    host::AudioOptions audioOptions;
    host::WindowOptions windowOptions;
    app::HostKind asked = app::HostKind::None;
    app::DemoSession demoSession;
    // TakeOption gets `i` by reference: for "--record x.demo" it moves on to the file name, and
    // the loop's own step then goes past it. Of several options that set the same value, the last
    // one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string demoError;
        // True means the argument belonged to the demo options, even when it was faulty; demoError
        // tells the two apart. False lets the chain below try it.
        if (demoSession.TakeOption(argc, argv, i, demoError)) {
            if (demoError.empty()) continue;
            std::fprintf(stderr, "textrally: %s (try --help)\n", demoError.c_str());
            // Exit status 2 stands for a faulty command line, 1 for a start that failed later on.
            return 2;
        }
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--version") {
            std::printf("textrally %s\n", TEXTRALLY_VERSION);
            return 0;
        } else if (arg == "--terminal") {
            asked = app::HostKind::Terminal;
        } else if (arg == "--window") {
            asked = app::HostKind::Window;
        } else if (arg == "--font-width=8" || arg == "--font-width=9") {
            // The comparison above admits just these two spellings, so the last character is '8'
            // or '9' and the subtraction gives 8 or 9.
            windowOptions.fontWidth = arg.back() - '0';
        } else if (arg == "--full-screen" || arg == "--fullscreen") {
            windowOptions.fullScreen = true;
        } else if (arg == "--no-alt-screen") {
            options.alternateScreen = false;
        } else if (arg == "--mute") {
            audioOptions.mute = true;
        } else if (arg == "--colours=truecolour" || arg == "--colors=truecolor") {
            options.colour = host::TerminalOptions::Colour::TrueColour;
        } else if (arg == "--colours=palette" || arg == "--colors=palette") {
            options.colour = host::TerminalOptions::Colour::Palette;
        } else if (arg == "--colours=256" || arg == "--colors=256") {
            options.colour = host::TerminalOptions::Colour::Cube256;
        } else if (arg == "--colours=auto" || arg == "--colors=auto") {
            options.colour = host::TerminalOptions::Colour::Auto;
        } else {
            std::fprintf(stderr, "textrally: unknown option %s (try --help)\n", arg.c_str());
            return 2;
        }
    }

    // Both ends must be a terminal: with the output piped into a file and DISPLAY set, the choice
    // falls on the window. An explicit --terminal or --window skips these tests.
    const app::HostKind kind = app::ChooseHost(asked, ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO), HaveDisplay());
    if (kind == app::HostKind::None) {
        std::fprintf(stderr,
                     "textrally: no terminal and no display to play in (run it in a terminal, or with DISPLAY set)\n");
        return 1;
    }

    // Declared ahead of the audio and the hosts, which are opened on it: locals are destroyed in
    // reverse order, so on an early return the machine outlasts them.
    pc::Machine machine;
    std::string error;
    // Before the host opens, so that the keys typed meanwhile are the demo's.
    if (!demoSession.Prepare(machine, error)) {
        std::fprintf(stderr, "textrally: %s\n", error.c_str());
        return 1;
    }
    // Stays null when no device opens; the demo header takes its sound card flag from that. It is
    // declared out here because the shutdown hook below refers to it after openAudio has returned.
    std::unique_ptr<host::AudioOutput> audio;
    // Sound, when there is a device: the card goes on the bus and the audio
    // callback becomes the machine's clock. Without one the game runs silent.
    const auto openAudio = [&](auto& player) {
        // The message is dropped on purpose of the flow: a missing device does not stop the start,
        // unlike a host that fails to open.
        std::string audioError;
        audio = host::AudioOutput::Open(machine, audioOptions, audioError);
        if (audio) {
            // Set only once the audio is open, since otherwise no callback would be there to drive
            // the clock. The hook closes the audio when the host shuts down.
            player.SetExternalClock(true);
            player.AddShutdownHook([&audio] { audio.reset(); });
        }
    };
    std::unique_ptr<host::TerminalHost> terminal;
    std::unique_ptr<host::WindowHost> window;
    // Just one of the two host blocks runs, as `kind` holds one value; the other pointer stays
    // null.
    if (kind == app::HostKind::Window) {
        window = host::WindowHost::Open(machine, windowOptions, error);
        if (!window) {
            std::fprintf(stderr, "textrally: %s\n", error.c_str());
            return 1;
        }
        // The order matters: the host is attached first, then the sound is opened, and the demo
        // begins last because it needs to know whether `audio` came up.
        machine.AttachHost(window.get());
        openAudio(*window);
        demoSession.Begin(*window, audio != nullptr);
        // The note is asked for at shutdown, not here, because how the recording or replay ended
        // is not known before.
        window->AddShutdownHook([&demoSession] {
            const std::string note = demoSession.ExitNote();
            if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
        });
    }
    if (kind == app::HostKind::Terminal) {
        terminal = host::TerminalHost::Open(machine, options, error);
        if (!terminal) {
            std::fprintf(stderr, "textrally: %s\n", error.c_str());
            return 1;
        }
        machine.AttachHost(terminal.get());
        openAudio(*terminal);
        demoSession.Begin(*terminal, audio != nullptr);
        // The terminal host takes a function that returns the note, where the window's hook prints
        // it to stderr itself. It too is evaluated later, so demoSession must still exist then.
        terminal->SetExitNote([&demoSession] { return demoSession.ExitNote(); });
    }
    // Built last, when the machine has its host, its clock and its demo.
    shell::Shell shell(machine);
    shell.RunProgram();  // ends the process through the machine's EndProgram
}
