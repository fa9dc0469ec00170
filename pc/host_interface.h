// What the machine needs from whoever runs it: a terminal, a window, a page,
// or virtual time for the tests. All calls come from the game (main) thread.
// Each call first makes the current cells visible.
#pragma once

#include <cstdint>

namespace pc {

class HostInterface {
public:
    virtual ~HostInterface() = default;
    // Blocks the game for about `microseconds`; interrupts and keys that fall
    // due meanwhile are delivered.
    virtual void Sleep(std::uint32_t microseconds) = 0;
    // Blocks until the keyboard buffer holds a key or the break key was pressed.
    virtual void WaitForKey() = 0;
    // Delivers what input has arrived, without blocking.
    virtual void Poll() = 0;
    // A short beep (byte 7 written to the console).
    virtual void Beep() {}
    // Ends the program with this exit status; the exit handlers have run.
    [[noreturn]] virtual void Terminate(int status) = 0;
};

}  // namespace pc
