// The BIOS's system clock: the default timer handler (interrupt 8) counts the
// ticks since midnight, 18.2 a second, from which DOS tells the time of day.
#pragma once

#include <atomic>
#include <cstdint>

namespace pc {

class Machine;
struct InterruptVector;

class BiosClock {
public:
    // Timer ticks since midnight.
    std::uint32_t TickCount() const { return ticks_.load(std::memory_order_acquire); }
    void SetTickCount(std::uint32_t ticks) { ticks_.store(ticks, std::memory_order_release); }
    // Times the default handler ran.
    std::uint64_t TimerCalls() const { return timerCalls_.load(std::memory_order_acquire); }

    // The time of day in hundredths of a second, as DOS reports it, taking the
    // timer's position within the current tick (`nowPit`) into account.
    std::uint32_t HundredthsOfDay(std::uint64_t nowPit) const;

    // The default handler's vector, as the machine powers on with it: one tick,
    // wrapped at midnight, and the interrupt acknowledged.
    static InterruptVector TimerVector();

private:
    static void TimerHandler(Machine& machine, void* context);
    void Tick();

    std::atomic<std::uint32_t> ticks_{0};
    std::atomic<std::uint64_t> timerCalls_{0};
};

}  // namespace pc
