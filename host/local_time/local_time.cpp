/*
 * Turns the host's local time of day into a count of PIT ticks since midnight.
 */
#include "host/local_time/local_time.h"

#include <sys/time.h>

#include <ctime>

#include "pc/machine.h"

namespace host {

std::uint32_t BiosTicksNow() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    std::tm local{};
    const std::time_t seconds = now.tv_sec;
    ::localtime_r(&seconds, &local);
    const std::uint64_t usSinceMidnight =
        (std::uint64_t(local.tm_hour) * 3600 + std::uint64_t(local.tm_min) * 60 + std::uint64_t(local.tm_sec)) *
            1000000 +
        std::uint64_t(now.tv_usec);
    // Multiplying first keeps the fraction; a day's 86.4 billion microseconds times the PIT rate
    // still fits 64 bits.
    return static_cast<std::uint32_t>(usSinceMidnight * pc::kPitHz / (65536ull * 1000000ull));
}

}  // namespace host
