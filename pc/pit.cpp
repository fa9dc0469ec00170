#include "pc/pit.h"

namespace pc {

void Pit::Out(std::uint16_t port, std::uint8_t value) {
    if (port == kPitCommandPort) {
        // Channel 0, low byte then high byte; other channels are ignored.
        if ((value & 0xC0) == 0x00) expectHigh_ = false;
    } else if (port == kPitChannel0Port) {
        if (!expectHigh_) {
            lowByte_ = value;
            expectHigh_ = true;
        } else {
            expectHigh_ = false;
            const std::uint32_t count = lowByte_ | (std::uint32_t{value} << 8);
            const std::uint32_t period = count == 0 ? 65536 : count;
            // As on the chip, a mode command and a new count restart the
            // counter at once: the next interrupt comes one new period from now.
            periodPit_.store(period, std::memory_order_release);
            const std::uint64_t now = nowPit_ ? nowPit_->load(std::memory_order_acquire) : 0;
            nextDeadlinePit_.store(now + period, std::memory_order_release);
        }
    }
}

void Pit::ReArm() { nextDeadlinePit_.store(NextDeadlinePit() + PeriodPit(), std::memory_order_release); }

}  // namespace pc
