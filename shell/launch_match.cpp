// Hands the settings to a match. The match itself is not built yet: "play"
// returns to the main menu unchanged.
#include "shell/shell.h"

namespace shell {

void Shell::LaunchMatch() {}

}  // namespace shell
