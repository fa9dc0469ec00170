#include "pc/machine.h"

#include <cassert>
#include <cstdlib>

namespace pc {

// The BIOS's timer handler (interrupt 8): counts the time of day, wraps at
// midnight, and acknowledges the interrupt controller.
void Machine::BiosTimerHandler(Machine& machine, void*) {
    constexpr std::uint32_t kTicksPerDay = 0x1800B0;
    machine.biosTimerCalls_.fetch_add(1, std::memory_order_acq_rel);
    std::uint32_t ticks = machine.BiosTickCount() + 1;
    if (ticks >= kTicksPerDay) ticks = 0;
    machine.SetBiosTickCount(ticks);
    machine.Out(0x20, 0x20);
}

// The timer (ports 0x40-0x43, channel 0 only: the game never touches the other
// two) and the interrupt controller's command port 0x20.
class Machine::SystemPorts : public PortDevice {
public:
    explicit SystemPorts(Machine& machine) : machine_(machine) {}
    std::uint8_t In(std::uint16_t) override { return 0xFF; }
    void Out(std::uint16_t port, std::uint8_t value) override {
        switch (port) {
        case 0x20:
            if (value == 0x20) machine_.eoiCount_.fetch_add(1, std::memory_order_acq_rel);
            break;
        case 0x43:
            // Channel 0, low byte then high byte; other channels are ignored.
            if ((value & 0xC0) == 0x00) machine_.pitExpectHigh_ = false;
            break;
        case 0x40:
            if (!machine_.pitExpectHigh_) {
                machine_.pitLowByte_ = value;
                machine_.pitExpectHigh_ = true;
            } else {
                machine_.pitExpectHigh_ = false;
                const std::uint32_t count = machine_.pitLowByte_ | (std::uint32_t{value} << 8);
                machine_.ProgramTimer(count == 0 ? 65536 : count);
            }
            break;
        default:
            break;
        }
    }

private:
    Machine& machine_;
};

Machine::Machine() : systemPorts_(std::make_unique<SystemPorts>(*this)) {
    timerVector_ = BiosTimerVector();
    for (int i = 0; i < kCellBytes; i += 2) {
        cells_[i] = 0x20;
        cells_[i + 1] = 0x07;
    }
    AttachPorts(0x20, 0x20, systemPorts_.get());
    AttachPorts(0x40, 0x43, systemPorts_.get());
}

Machine::~Machine() = default;

InterruptVector Machine::BiosTimerVector() { return InterruptVector{&BiosTimerHandler, nullptr}; }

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

bool Machine::PushKey(KeyEvent key) {
    if (keys_.size() >= kKeyBufferSize) return false;
    keys_.push_back(key);
    return true;
}

KeyEvent Machine::PopKey() {
    assert(!keys_.empty());
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

std::uint8_t Machine::In(std::uint16_t port) {
    if (port == kDacReadIndexPort || port == kDacWriteIndexPort || port == kDacDataPort) return dac_.In(port);
    PortDevice* device = port < ports_.size() ? ports_[port] : nullptr;
    return device ? device->In(port) : 0xFF;
}

void Machine::Out(std::uint16_t port, std::uint8_t value) {
    if (port == kDacReadIndexPort || port == kDacWriteIndexPort || port == kDacDataPort) {
        dac_.Out(port, value);
        if (port == kDacDataPort) TouchDisplay();
        return;
    }
    PortDevice* device = port < ports_.size() ? ports_[port] : nullptr;
    if (device) device->Out(port, value);
}

void Machine::AttachPorts(std::uint16_t first, std::uint16_t last, PortDevice* device) {
    for (std::uint32_t p = first; p <= last && p < ports_.size(); ++p) ports_[p] = device;
}

void Machine::ProgramTimer(std::uint32_t periodPit) {
    // As on the chip, a mode command and a new count restart the counter at
    // once: the next interrupt comes one new period from now.
    timerPeriodPit_.store(periodPit, std::memory_order_release);
    nextInterruptPit_.store(nowPit_.load(std::memory_order_acquire) + periodPit, std::memory_order_release);
}

void Machine::FireTimerInterrupt() {
    if (timerVector_) timerVector_.handler(*this, timerVector_.context);
}

void Machine::AdvanceTo(std::uint64_t pit) {
    std::lock_guard<std::recursive_mutex> lock(interruptLock_);
    for (std::uint64_t due = nextInterruptPit_.load(std::memory_order_acquire); due <= pit;
         due = nextInterruptPit_.load(std::memory_order_acquire)) {
        nowPit_.store(due, std::memory_order_release);
        // Re-armed from its own deadline, never from "now", so no drift builds up.
        nextInterruptPit_.store(due + timerPeriodPit_.load(std::memory_order_acquire), std::memory_order_release);
        FireTimerInterrupt();
    }
    if (pit > nowPit_.load(std::memory_order_acquire)) nowPit_.store(pit, std::memory_order_release);
}

std::uint16_t Machine::RandomBelow(std::uint16_t n) {
    // The run time's linear congruential generator; the top bits are the result.
    randSeed_ = randSeed_ * 134775813u + 1u;
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(randSeed_) * n) >> 32);
}

void Machine::SeedRandom() {
    // The time of day to the hundredth of a second, as DOS reports it, mixed
    // with the timer's finer position so that two runs never start alike.
    const std::uint64_t now = NowPit();
    const std::uint32_t ticks = BiosTickCount();
    const std::uint32_t hundredths = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(ticks) * 65536 + (now % 65536)) * 100 / kPitHz);
    randSeed_ = hundredths * 2654435761u ^ static_cast<std::uint32_t>(now);
}

void Machine::EndProgram(int status) {
    exitCode_ = status;
    ending_ = true;
    // Each procedure may have put the one before it back; run until none is left.
    while (exitProcedure_) {
        const ExitProcedure procedure = exitProcedure_;
        exitProcedure_ = ExitProcedure{};
        procedure.procedure(*this, procedure.context);
    }
    host_->Terminate(exitCode_);
    std::abort();  // a host's Terminate never returns
}

}  // namespace pc
