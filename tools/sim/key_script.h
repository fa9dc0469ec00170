// The key scripts textrally-sim plays: one command per line.
//
//   # a comment
//   keys Enter Down Down     named keys (Enter Esc Space Backspace Tab Up Down Left Right
//                            Home End PgUp PgDn Ins Del F1-F10) or single characters,
//                            each typed when the game next reads or polls the keyboard
//   text kazoo               each character one key, typed the same way
//   burst Up Up Enter        typed all at once (a quick burst)
//   at 1500 Enter            typed at virtual time 1500 ms (at most a day: 86400000)
//   break                    Ctrl-C (the break key)
#pragma once

#include <string>

#include "host/headless/headless_host.h"

namespace sim {

// Loads the script into the host; false and a message naming the line on error.
bool LoadKeyScript(const std::string& text, host::HeadlessHost& host, std::string& error);

}  // namespace sim
