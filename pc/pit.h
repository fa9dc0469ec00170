// The programmable interval timer, channel 0 (ports 0x40 and 0x43): it raises
// the timer interrupt every `PeriodPit()` input ticks. The game never touches
// the other two channels. The timer keeps the time of its next interrupt; the
// machine's clock fires it and has the timer re-arm from that deadline.
#pragma once

#include <atomic>
#include <cstdint>

#include "pc/port_device.h"

namespace pc {

// The PIT's input clock, and the machine's unit of time.
constexpr std::uint64_t kPitHz = 1193182;

constexpr std::uint16_t kPitChannel0Port = 0x40;
constexpr std::uint16_t kPitCommandPort = 0x43;

class Pit : public PortDevice {
public:
    // The machine's clock: a new count starts counting from it.
    void UseClock(const std::atomic<std::uint64_t>* nowPit) { nowPit_ = nowPit; }

    std::uint8_t In(std::uint16_t) override { return 0xFF; }
    void Out(std::uint16_t port, std::uint8_t value) override;

    // Channel 0's count (0 means 65536), as last programmed through port 0x40.
    std::uint32_t PeriodPit() const { return periodPit_.load(std::memory_order_acquire); }
    // Time of the next timer interrupt.
    std::uint64_t NextDeadlinePit() const { return nextDeadlinePit_.load(std::memory_order_acquire); }
    // The interrupt at the current deadline is being raised: the next one is
    // one period after that deadline, never after "now", so no drift builds up.
    void ReArm();

private:
    const std::atomic<std::uint64_t>* nowPit_ = nullptr;
    // Atomic where another thread may look while the audio thread runs the clock.
    std::atomic<std::uint32_t> periodPit_{65536};
    std::atomic<std::uint64_t> nextDeadlinePit_{65536};
    // Command 0x36: low byte, then high byte.
    bool expectHigh_ = false;
    std::uint8_t lowByte_ = 0;
};

}  // namespace pc
