// The wall clock the desktop hosts set the machine's BIOS clock from.
#pragma once

#include <cstdint>

namespace host {

// PIT ticks of the BIOS clock (18.2 a second) since local midnight, now.
std::uint32_t BiosTicksNow();

}  // namespace host
