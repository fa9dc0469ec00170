// The interrupt controller's command port 0x20, where a handler acknowledges
// its interrupt (end of interrupt, 0x20). The machine has one interrupt line
// (the timer's), so the controller only counts the acknowledgements.
#pragma once

#include <atomic>
#include <cstdint>

#include "pc/port_device.h"

namespace pc {

constexpr std::uint16_t kInterruptControllerPort = 0x20;
constexpr std::uint8_t kEndOfInterrupt = 0x20;

class InterruptController : public PortDevice {
public:
    std::uint8_t In(std::uint16_t) override { return 0xFF; }
    void Out(std::uint16_t port, std::uint8_t value) override;

    // End-of-interrupt commands seen since power-on.
    std::uint64_t EndOfInterruptCount() const { return eoiCount_.load(std::memory_order_acquire); }

private:
    std::atomic<std::uint64_t> eoiCount_{0};
};

}  // namespace pc
