// Until the tune lands there is nothing to render.
#include <cstdio>

#include "tools/sim/sim_commands.h"

namespace sim {

int RunMusicCommand(int, char**) {
    std::fprintf(stderr, "textrally-sim: this build has no music\n");
    return 1;
}

}  // namespace sim
