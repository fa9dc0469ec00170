// What crosses the machine's boundary from outside while the game runs: the
// keys a host delivers into the keyboard buffer, the break key, and every
// reading of the clock the game takes. With a tap attached, these pass through
// it: a demo recorder writes them down, a demo player puts its own in their
// place. Without one they go straight to the devices.
#pragma once

#include <cstdint>

#include "pc/keyboard_buffer.h"

namespace pc {

// One reading of the time of day, as `SeedRandom` takes it: hundredths of a
// second since midnight and the timer's position (time since power-on in PIT ticks).
struct ClockReading {
    std::uint32_t hundredthsOfDay = 0;
    std::uint64_t nowPit = 0;
    bool operator==(const ClockReading&) const = default;
};

class InputTap {
public:
    virtual ~InputTap() = default;
    // A key from the host for the keyboard buffer; returns whether it went in.
    virtual bool HostKey(KeyEvent key) = 0;
    // The host's break key (Ctrl-C, Ctrl-Break).
    virtual void HostBreak() = 0;
    // The game reads the clock; `actual` is what the machine's clock says, the
    // result is what the game gets.
    virtual ClockReading ReadClock(ClockReading actual) = 0;
};

}  // namespace pc
