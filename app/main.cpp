// textrally: the game in a terminal.
//
// The game itself takes no arguments; these only choose how the terminal and
// the sound card are realised.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/audio/audio_output.h"
#include "host/terminal/terminal_host.h"
#include "pc/machine.h"
#include "shell/shell.h"

namespace {

void PrintHelp() {
    std::printf(
        "usage: textrally [--mute] [--no-alt-screen] [--colours=auto|palette|truecolour|256]\n"
        "  --mute            no sound card: the game runs silent (also TEXTRALLY_MUTE=1)\n"
        "  --no-alt-screen   play on the terminal's normal screen\n"
        "  --colours=...     force the terminal's own palette, 24-bit colour or the 256-colour cube\n"
        "                    (also TEXTRALLY_COLOUR=palette|24bit|256)\n"
        "  --version         print the version and end\n");
}

}  // namespace

int main(int argc, char** argv) {
    host::TerminalOptions options;
    host::AudioOptions audioOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--version") {
            std::printf("textrally %s\n", TEXTRALLY_VERSION);
            return 0;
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

    pc::Machine machine;
    std::string error;
    std::unique_ptr<host::TerminalHost> terminal = host::TerminalHost::Open(machine, options, error);
    if (!terminal) {
        std::fprintf(stderr, "textrally: %s\n", error.c_str());
        return 1;
    }
    machine.AttachHost(terminal.get());
    // Sound, when there is a device: the card goes on the bus and the audio
    // callback becomes the machine's clock. Without one the game runs silent.
    std::string audioError;
    std::unique_ptr<host::AudioOutput> audio = host::AudioOutput::Open(machine, audioOptions, audioError);
    if (audio) {
        terminal->SetExternalClock(true);
        terminal->AddShutdownHook([&audio] { audio.reset(); });
    }
    shell::Shell shell(machine);
    shell.RunProgram();  // ends the process through the machine's EndProgram
}
