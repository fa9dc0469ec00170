// The US PC keyboard for hosts that see physical keys (the window, the
// browser): which PC key sits at a USB HID usage, and what the BIOS puts in
// the keyboard buffer for it with the shift keys held, as INT 16h function 0
// returns it. No window system here.
//
// USB HID usages (the keyboard page) are the common ground: SDL's
// SDL_Scancode values are those usages, and a browser's KeyboardEvent.code
// names one each ("KeyA" is usage 4, "ArrowUp" 82); a host maps its own key
// names to usages and calls FromHidUsage, then Translate.
//
// Keys are physical: "Z" is the key left of "X" whatever layout the desktop
// has, and Shift gives what the US PC keyboard gives.
#pragma once

#include <cstdint>

#include "pc/machine.h"

namespace host::keyboard {

// A PC key by the set-1 make code its keyboard sends, with its prefix: 0xE0
// for the grey keys (arrows, Ins/Del block, keypad Enter and /, right Ctrl and
// Alt), 0xE1 for Pause.
struct PcKey {
    std::uint8_t prefix = 0;
    std::uint8_t make = 0;
    explicit operator bool() const { return make != 0; }
    bool operator==(const PcKey&) const = default;
};

// Nothing (make 0) for a usage with no PC key.
PcKey FromHidUsage(int usage);

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool capsLock = false;
    bool numLock = false;
};

// True for Shift, Ctrl, Alt and the lock keys: they only change what other keys give.
bool IsModifier(PcKey key);

struct Translation {
    enum class Kind {
        None,   // the BIOS puts nothing in the buffer (a shift key, Alt+Tab, ...)
        Key,    // `key` goes into the keyboard buffer
        Break,  // Ctrl-Break or Ctrl-C: the break key
    };
    Kind kind = Kind::None;
    pc::KeyEvent key{};
};

// What pressing `key` with `modifiers` held gives. Alt takes precedence over
// Ctrl, and Ctrl over Shift, as in the BIOS; Caps Lock turns letters only, and
// Num Lock (or Shift, which inverts it) makes the keypad type digits.
Translation Translate(PcKey key, const Modifiers& modifiers);

// Hands a translated key to the machine: a key into the keyboard buffer (a
// full buffer drops it, as the BIOS does), the break key to the break flag.
// Returns true for the break key, which also ends any key repeat.
bool DeliverTo(pc::Machine& machine, const Translation& translation);

// The PC's typematic at power-on: a held key repeats after half a second,
// 10.9 times a second.
constexpr std::uint64_t kTypematicDelayUs = 500000;
constexpr std::uint64_t kTypematicPeriodUs = 91743;

}  // namespace host::keyboard
