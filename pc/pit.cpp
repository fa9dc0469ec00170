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
            // A new count takes effect at the next reload: the interrupt already
            // due keeps its time, the ones after it follow the new period.
            periodPit_.store(count == 0 ? 65536 : count, std::memory_order_release);
        }
    }
}

void Pit::ReArm() { nextDeadlinePit_.store(NextDeadlinePit() + PeriodPit(), std::memory_order_release); }

}  // namespace pc
