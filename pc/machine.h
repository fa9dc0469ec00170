// The emulated PC the game runs on: the I/O port bus with its devices, the
// machine's clock, interrupt vector 8, and text-mode video memory with the BIOS
// cursor. Each device is a unit of its own: the VGA DAC (vga_dac.h), the timer
// (pit.h), the interrupt controller (interrupt_controller.h), the keyboard buffer
// (keyboard_buffer.h), the BIOS clock (bios_clock.h) and the run time's random
// generator and exit chain (random_generator.h, exit_chain.h); the AdLib card
// (adlib.h) is plugged in by whoever wants sound.
//
// The machine keeps no clock of its own and makes no OS calls. A host drives it:
// it says how much time has passed (AdvanceTo), puts key events in the keyboard
// buffer, reads the cells and the DAC to draw them, and carries out the
// blocking waits the game asks for (HostInterface).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "pc/bios_clock.h"
#include "pc/exit_chain.h"
#include "pc/host_interface.h"
#include "pc/input_tap.h"
#include "pc/interrupt_controller.h"
#include "pc/keyboard_buffer.h"
#include "pc/pit.h"
#include "pc/port_device.h"
#include "pc/random_generator.h"
#include "pc/vga_dac.h"

namespace pc {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kCellBytes = kColumns * kRows * 2;
using CellMemory = std::array<std::uint8_t, kCellBytes>;

// An interrupt handler: a function and the data it works on. Calling the
// handler that was in the vector before is how a handler "jumps to" it.
struct InterruptVector {
    void (*handler)(Machine&, void*) = nullptr;
    void* context = nullptr;
    explicit operator bool() const { return handler != nullptr; }
    bool operator==(const InterruptVector&) const = default;
};

class Machine {
public:
    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void AttachHost(HostInterface* host) { host_ = host; }
    HostInterface& Host() { return *host_; }
    // Keys, the break key and clock readings go through `tap` (nullptr: none).
    void AttachInputTap(InputTap* tap) { tap_ = tap; }

    // --- video memory and the BIOS cursor ------------------------------------
    CellMemory& Cells() { return cells_; }
    const CellMemory& Cells() const { return cells_; }
    // Cursor position, 0-based as the BIOS keeps it.
    int CursorColumn() const { return cursorColumn_; }
    int CursorRow() const { return cursorRow_; }
    void SetCursorPosition(int column, int row);
    // Interrupt 10h functions 3 and 1: the cursor's start and end scan lines.
    // A start line with bit 5 set hides the cursor.
    std::uint8_t CursorStartLine() const { return cursorStart_; }
    std::uint8_t CursorEndLine() const { return cursorEnd_; }
    void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
    bool CursorVisible() const { return (cursorStart_ & 0x20) == 0; }
    // Counts changes to cells, cursor and palette, so hosts know when to redraw.
    std::uint64_t DisplayGeneration() const { return displayGeneration_.load(std::memory_order_acquire); }
    void TouchDisplay() { displayGeneration_.fetch_add(1, std::memory_order_acq_rel); }

    // --- the I/O bus ------------------------------------------------------------
    std::uint8_t In(std::uint16_t port);
    void Out(std::uint16_t port, std::uint8_t value);
    // Puts a device behind ports first..last (inclusive), or takes it off with
    // nullptr. Unclaimed ports read 0xFF.
    void AttachPorts(std::uint16_t first, std::uint16_t last, PortDevice* device);

    // --- the devices and the run time -------------------------------------------
    VgaDac& Dac() { return dac_; }
    const VgaDac& Dac() const { return dac_; }
    Pit& Timer() { return pit_; }
    const Pit& Timer() const { return pit_; }
    InterruptController& Pic() { return pic_; }
    const InterruptController& Pic() const { return pic_; }
    KeyboardBuffer& Keyboard() { return keyboard_; }
    const KeyboardBuffer& Keyboard() const { return keyboard_; }
    BiosClock& BiosTime() { return biosClock_; }
    const BiosClock& BiosTime() const { return biosClock_; }
    RandomGenerator& Random() { return random_; }
    ExitChain& Exits() { return exits_; }

    // --- interrupts and time ------------------------------------------------------
    InterruptVector GetTimerVector() const { return timerVector_; }
    void SetTimerVector(InterruptVector vector) { timerVector_ = vector; }
    // Time since power-on in PIT input ticks.
    std::uint64_t NowPit() const { return nowPit_.load(std::memory_order_acquire); }
    // Moves time forward to `pit`, raising every timer interrupt that falls due
    // on the way, in order, each at its own time, with interrupts disabled.
    void AdvanceTo(std::uint64_t pit);
    // Microseconds to PIT ticks and back, for hosts.
    static std::uint64_t MicrosecondsToPit(std::uint64_t microseconds) { return microseconds * kPitHz / 1000000; }
    static std::uint64_t PitToMicroseconds(std::uint64_t pit) { return pit * 1000000 / kPitHz; }

    // The time of day and the timer's position, as the game reads them.
    ClockReading ReadClock();
    // Seeds the random generator from the time of day.
    void SeedRandom();
    // Runs the exit procedures until none is left, then ends the program.
    [[noreturn]] void EndProgram(int status);
    int ExitCode() const { return exitCode_; }
    bool Ending() const { return ending_; }

    // How hosts deliver input: a key into the keyboard buffer (false when it
    // is full and the key is lost), the break key. Through the tap, if any.
    bool PushKey(KeyEvent key) { return tap_ ? tap_->HostKey(key) : keyboard_.Push(key); }
    void PressBreak() {
        if (tap_)
            tap_->HostBreak();
        else
            keyboard_.PressBreak();
    }

    // Shorthands for the devices' most used operations.
    bool KeyQueued() const { return keyboard_.Queued(); }
    KeyEvent PopKey() { return keyboard_.Pop(); }
    std::size_t QueuedKeyCount() const { return keyboard_.Count(); }
    bool BreakPending() const { return keyboard_.BreakPending(); }
    std::uint32_t TimerPeriodPit() const { return pit_.PeriodPit(); }
    std::uint64_t NextTimerInterruptPit() const { return pit_.NextDeadlinePit(); }
    std::uint64_t EndOfInterruptCount() const { return pic_.EndOfInterruptCount(); }
    std::uint32_t BiosTickCount() const { return biosClock_.TickCount(); }
    void SetBiosTickCount(std::uint32_t ticks) { biosClock_.SetTickCount(ticks); }
    std::uint64_t BiosTimerCalls() const { return biosClock_.TimerCalls(); }
    static InterruptVector BiosTimerVector() { return BiosClock::TimerVector(); }
    std::uint32_t RandomSeed() const { return random_.Seed(); }
    void SetRandomSeed(std::uint32_t seed) { random_.SetSeed(seed); }
    ExitProcedure GetExitProcedure() const { return exits_.Procedure(); }
    void SetExitProcedure(ExitProcedure procedure) { exits_.SetProcedure(procedure); }

private:
    friend class InterruptsDisabled;

    HostInterface* host_ = nullptr;
    InputTap* tap_ = nullptr;
    CellMemory cells_{};
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    std::uint8_t cursorStart_ = 6;
    std::uint8_t cursorEnd_ = 7;
    std::atomic<std::uint64_t> displayGeneration_{0};

    std::array<PortDevice*, 0x400> ports_{};
    VgaDac dac_;
    Pit pit_;
    InterruptController pic_;
    KeyboardBuffer keyboard_;
    BiosClock biosClock_;
    RandomGenerator random_;
    ExitChain exits_;

    // Held while interrupts are disabled; interrupt handlers run with it held.
    std::recursive_mutex interruptLock_;
    InterruptVector timerVector_;
    // Atomic where another thread may look while the audio thread runs the clock.
    std::atomic<std::uint64_t> nowPit_{0};

    int exitCode_ = 0;
    bool ending_ = false;
};

// "With interrupts disabled": while a guard lives, no timer interrupt runs on
// any thread, and the code holding it has the machine's devices to itself.
// Interrupt handlers run with interrupts disabled; guards nest.
class InterruptsDisabled {
public:
    explicit InterruptsDisabled(Machine& machine) : machine_(machine) { machine_.interruptLock_.lock(); }
    ~InterruptsDisabled() { machine_.interruptLock_.unlock(); }
    InterruptsDisabled(const InterruptsDisabled&) = delete;
    InterruptsDisabled& operator=(const InterruptsDisabled&) = delete;

private:
    Machine& machine_;
};

}  // namespace pc
