// The subcommands of textrally-sim besides "play".
#pragma once

namespace sim {

// textrally-sim picture NN --bin OUT | --ans OUT
int RunPictureCommand(int argc, char** argv);
// textrally-sim music --wav OUT --seconds N | --rad OUT
int RunMusicCommand(int argc, char** argv);

}  // namespace sim
