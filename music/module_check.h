// Checks a RAD 1.0 module from outside the game before the player is given it:
// the player reads a module where it lies and trusts its offsets, as the
// game's own built-in tune deserves, so a file from elsewhere is walked first
// exactly as the player will walk it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace music {

struct ModuleFault {
    bool found = false;
    std::size_t offset = 0;  // where in the file the fault lies
    std::string what;        // what is wrong there
};

// Every byte the player can reach lies inside the `size` bytes: the header and
// description, the instrument records, the order list and pattern table, each
// pattern's lines up to its last-line bit and each line's entries up to their
// last-entry bit. The order list names patterns 0-31 or jumps inside itself.
ModuleFault CheckModule(const std::uint8_t* module, std::size_t size);

}  // namespace music
