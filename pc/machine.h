// The emulated PC the game runs on: text-mode video memory, the BIOS cursor,
// the keyboard buffer, the I/O port bus with its devices, interrupt vector 8,
// the system clock, the run time's random generator and its exit-handler chain.
//
// The machine keeps no clock of its own and makes no OS calls. A host drives it:
// it says how much time has passed (AdvanceTo), puts key events in the keyboard
// buffer (PushKey), reads the cells and the DAC to draw them, and carries out the
// blocking waits the game asks for (HostInterface).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "pc/vga_dac.h"

namespace pc {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kCellBytes = kColumns * kRows * 2;
using CellMemory = std::array<std::uint8_t, kCellBytes>;

// The PIT's input clock, and the machine's unit of time.
constexpr std::uint64_t kPitHz = 1193182;

// One entry of the keyboard buffer: the character code and the scan code as the
// BIOS stores them. Extended keys (arrows, function keys) have character 0.
struct KeyEvent {
    std::uint8_t charCode = 0;
    std::uint8_t scanCode = 0;
};

// The BIOS keyboard buffer holds 15 keys; a key typed into a full buffer is lost.
constexpr std::size_t kKeyBufferSize = 15;

class Machine;

// What the machine needs from whoever runs it. All calls come from the game
// (main) thread. Each call first makes the current cells visible.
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

// An interrupt handler: a function and the data it works on. Calling the
// handler that was in the vector before is how a handler "jumps to" it.
struct InterruptVector {
    void (*handler)(Machine&, void*) = nullptr;
    void* context = nullptr;
    explicit operator bool() const { return handler != nullptr; }
    bool operator==(const InterruptVector&) const = default;
};

// The run time's exit procedure: one slot; a handler that installs itself keeps
// the previous one and puts it back when it runs, so that the chain unwinds.
struct ExitProcedure {
    void (*procedure)(Machine&, void*) = nullptr;
    void* context = nullptr;
    explicit operator bool() const { return procedure != nullptr; }
    bool operator==(const ExitProcedure&) const = default;
};

// A device on the I/O bus.
class PortDevice {
public:
    virtual ~PortDevice() = default;
    virtual std::uint8_t In(std::uint16_t port) = 0;
    virtual void Out(std::uint16_t port, std::uint8_t value) = 0;
};

class Machine {
public:
    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void AttachHost(HostInterface* host) { host_ = host; }
    HostInterface& Host() { return *host_; }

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

    // --- keyboard -------------------------------------------------------------
    // Puts a key in the buffer; returns false (and drops the key) when full.
    bool PushKey(KeyEvent key);
    bool KeyQueued() const { return !keys_.empty(); }
    KeyEvent PopKey();
    void ClearKeys() { keys_.clear(); }
    std::size_t QueuedKeyCount() const { return keys_.size(); }
    // Ctrl-Break: noted here, acted upon by the console at its next key read or write.
    void PressBreak() { breakPressed_.store(true, std::memory_order_release); }
    bool TakeBreak() { return breakPressed_.exchange(false, std::memory_order_acq_rel); }
    bool BreakPending() const { return breakPressed_.load(std::memory_order_acquire); }

    // --- I/O ports ------------------------------------------------------------
    std::uint8_t In(std::uint16_t port);
    void Out(std::uint16_t port, std::uint8_t value);
    // Puts a device behind ports first..last (inclusive). Unclaimed ports read 0xFF.
    void AttachPorts(std::uint16_t first, std::uint16_t last, PortDevice* device);
    VgaDac& Dac() { return dac_; }
    const VgaDac& Dac() const { return dac_; }

    // --- interrupts and time --------------------------------------------------
    // "Interrupts disabled": hold this lock. Interrupt handlers run with it held.
    std::recursive_mutex& InterruptLock() { return interruptLock_; }
    InterruptVector GetTimerVector() const { return timerVector_; }
    void SetTimerVector(InterruptVector vector) { timerVector_ = vector; }
    // The timer's channel 0 count (0 means 65536), as last programmed through port 0x40.
    std::uint32_t TimerPeriodPit() const { return timerPeriodPit_.load(std::memory_order_acquire); }
    // Time since power-on in PIT input ticks.
    std::uint64_t NowPit() const { return nowPit_.load(std::memory_order_acquire); }
    // Time of the next timer interrupt.
    std::uint64_t NextTimerInterruptPit() const { return nextInterruptPit_.load(std::memory_order_acquire); }
    // Moves time forward to `pit`, firing every timer interrupt that falls due on
    // the way, in order, each at its own time. Takes the interrupt lock.
    void AdvanceTo(std::uint64_t pit);
    // Microseconds to PIT ticks and back, for hosts.
    static std::uint64_t MicrosecondsToPit(std::uint64_t microseconds) { return microseconds * kPitHz / 1000000; }
    static std::uint64_t PitToMicroseconds(std::uint64_t pit) { return pit * 1000000 / kPitHz; }
    // End-of-interrupt commands seen at port 0x20.
    std::uint64_t EndOfInterruptCount() const { return eoiCount_.load(std::memory_order_acquire); }

    // The BIOS time of day: timer ticks since midnight (18.2 a second), kept by
    // the default timer handler.
    std::uint32_t BiosTickCount() const { return biosTicks_.load(std::memory_order_acquire); }
    void SetBiosTickCount(std::uint32_t ticks) { biosTicks_.store(ticks, std::memory_order_release); }
    // Times the default handler ran.
    std::uint64_t BiosTimerCalls() const { return biosTimerCalls_.load(std::memory_order_acquire); }
    // The default handler's vector, as the machine powers on with it.
    static InterruptVector BiosTimerVector();

    // --- run time: random numbers and the exit chain ------------------------------
    std::uint32_t RandomSeed() const { return randSeed_; }
    void SetRandomSeed(std::uint32_t seed) { randSeed_ = seed; }
    // Uniform in 0..n-1 (0 for n = 0).
    std::uint16_t RandomBelow(std::uint16_t n);
    // Seeds the generator from the time of day.
    void SeedRandom();

    ExitProcedure GetExitProcedure() const { return exitProcedure_; }
    void SetExitProcedure(ExitProcedure procedure) { exitProcedure_ = procedure; }
    // Runs the exit procedures until none is left, then ends the program.
    [[noreturn]] void EndProgram(int status);
    int ExitCode() const { return exitCode_; }
    bool Ending() const { return ending_; }

private:
    class SystemPorts;  // PIT (0x40-0x43) and the interrupt controller (0x20)
    friend class SystemPorts;
    void ProgramTimer(std::uint32_t periodPit);
    void FireTimerInterrupt();
    static void BiosTimerHandler(Machine& machine, void* context);

    HostInterface* host_ = nullptr;
    CellMemory cells_{};
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    std::uint8_t cursorStart_ = 6;
    std::uint8_t cursorEnd_ = 7;
    std::atomic<std::uint64_t> displayGeneration_{0};

    std::deque<KeyEvent> keys_;
    std::atomic<bool> breakPressed_{false};

    std::array<PortDevice*, 0x400> ports_{};
    VgaDac dac_;

    std::recursive_mutex interruptLock_;
    InterruptVector timerVector_;
    // Atomic where another thread may look while the audio thread runs the clock.
    std::atomic<std::uint32_t> timerPeriodPit_{65536};
    std::atomic<std::uint64_t> nowPit_{0};
    std::atomic<std::uint64_t> nextInterruptPit_{65536};
    std::atomic<std::uint64_t> eoiCount_{0};
    std::atomic<std::uint32_t> biosTicks_{0};
    std::atomic<std::uint64_t> biosTimerCalls_{0};

    std::uint32_t randSeed_ = 0;
    ExitProcedure exitProcedure_;
    int exitCode_ = 0;
    bool ending_ = false;

    // PIT programming state (command 0x36: low byte, then high byte).
    bool pitExpectHigh_ = false;
    std::uint8_t pitLowByte_ = 0;
    std::unique_ptr<PortDevice> systemPorts_;
};

}  // namespace pc
