/*
 * Routes port accesses to the attached devices and moves emulated time forward. Handlers and game
 * code reprogram the timer through Out, and AdvanceTo steps the clock from one timer deadline to
 * the next. Clock readings, and the random seed made from them, use that same clock.
 */
#include "pc/machine.h"

#include <cstdlib>

namespace pc {

Machine::Machine() {
    pit_.UseClock(&nowPit_);
    timerVector_ = BiosClock::TimerVector();
    for (int i = 0; i < kCellBytes; i += 2) {
        // A space, then its attribute: light grey on black.
        cells_[i] = 0x20;
        cells_[i + 1] = 0x07;
    }
    dac_.OnDataWrite([this] { TouchDisplay(); });
    AttachPorts(kInterruptControllerPort, kInterruptControllerPort, &pic_);
    AttachPorts(kPitChannel0Port, kPitCommandPort, &pit_);
    AttachPorts(kDacReadIndexPort, kDacDataPort, &dac_);
}

void Machine::SetCursorPosition(int column, int row) {
    cursorColumn_ = column;
    cursorRow_ = row;
    TouchDisplay();
}

void Machine::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
    TouchDisplay();
}

std::uint8_t Machine::In(std::uint16_t port) {
    PortDevice* device = port < ports_.size() ? ports_[port] : nullptr;
    return device ? device->In(port) : 0xFF;
}

void Machine::Out(std::uint16_t port, std::uint8_t value) {
    PortDevice* device = port < ports_.size() ? ports_[port] : nullptr;
    if (device) device->Out(port, value);
}

void Machine::AttachPorts(std::uint16_t first, std::uint16_t last, PortDevice* device) {
    for (std::uint32_t p = first; p <= last && p < ports_.size(); ++p) ports_[p] = device;
}

void Machine::AdvanceTo(std::uint64_t pit) {
    InterruptsDisabled interruptsDisabled(*this);
    // With the period at 65536, AdvanceTo(140000) from power-on raises interrupts at 65536 and
    // 131072, then leaves the clock at 140000.
    for (std::uint64_t due = pit_.NextDeadlinePit(); due <= pit; due = pit_.NextDeadlinePit()) {
        nowPit_.store(due, std::memory_order_release);
        // Re-arming comes before the handler, so a count the handler programs stands: its deadline
        // becomes due plus the new period.
        pit_.ReArm();
        if (timerVector_) timerVector_.handler(*this, timerVector_.context);
    }
    if (pit > nowPit_.load(std::memory_order_acquire)) nowPit_.store(pit, std::memory_order_release);
}

ClockReading Machine::ReadClock() {
    const std::uint64_t now = NowPit();
    const ClockReading actual{biosClock_.HundredthsOfDay(now), now};
    return tap_ ? tap_->ReadClock(actual) : actual;
}

void Machine::SeedRandom() {
    const ClockReading clock = ReadClock();
    random_.SeedFromTime(clock.hundredthsOfDay, clock.nowPit);
}

void Machine::EndProgram(int status) {
    exitCode_ = status;
    // Set before the exit procedures run, so they already see Ending() and ExitCode().
    ending_ = true;
    exits_.Run(*this);
    host_->Terminate(exitCode_);
    std::abort();  // a host's Terminate never returns
}

}  // namespace pc
