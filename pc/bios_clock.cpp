/*
 * The timer handler advances the count since midnight, then acknowledges the interrupt; the time
 * of day is computed from that count on demand.
 */
#include "pc/bios_clock.h"

#include "pc/interrupt_controller.h"
#include "pc/machine.h"
#include "pc/pit.h"

namespace pc {

void BiosClock::TimerHandler(Machine& machine, void*) {
    machine.BiosTime().Tick();
    machine.Out(kInterruptControllerPort, kEndOfInterrupt);
}

InterruptVector BiosClock::TimerVector() { return InterruptVector{&TimerHandler, nullptr}; }

void BiosClock::Tick() {
    constexpr std::uint32_t kTicksPerDay = 0x1800B0;
    timerCalls_.fetch_add(1, std::memory_order_acq_rel);
    std::uint32_t ticks = TickCount() + 1;
    if (ticks >= kTicksPerDay) ticks = 0;
    SetTickCount(ticks);
}

std::uint32_t BiosClock::HundredthsOfDay(std::uint64_t nowPit) const {
    // A tick spans 65536 PIT counts; just before midnight, 1573039 * 65536 far exceeds 32 bits,
    // hence the widening first.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(TickCount()) * 65536 + (nowPit % 65536)) * 100 /
                                      kPitHz);
}

}  // namespace pc
