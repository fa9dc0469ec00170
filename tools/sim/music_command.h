// textrally-sim music: the built-in tune as a WAV file (rendered through the
// game's own tick driver, AdLib card and OPL emulator) or as a .rad module.
#pragma once

namespace sim {

//   textrally-sim music --wav OUT --seconds N [--opl nuked|dosbox|mame] [--rate HZ]
//   textrally-sim music --rad OUT
// argv[1] is "music". Returns the exit status.
int RunMusicCommand(int argc, char** argv);

}  // namespace sim
