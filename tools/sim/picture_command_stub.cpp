// Until the picture exporters land there is nothing to export.
#include <cstdio>

#include "tools/sim/sim_commands.h"

namespace sim {

int RunPictureCommand(int, char**) {
    std::fprintf(stderr, "textrally-sim: this build cannot export pictures yet\n");
    return 1;
}

}  // namespace sim
