// The soak in the suite: about a million random key events through the whole
// program. TEXTRALLY_SOAK_SEED and TEXTRALLY_SOAK_EVENTS change the run; a
// failure names its seed, and `textrally-sim soak --seed N` replays it.
#include "tools/sim/soak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

TEST(Soak, AMillionRandomKeysNeitherCrashNorHangTheGame) {
    sim::SoakOptions options;
    options.seed = FromEnvironment("TEXTRALLY_SOAK_SEED", 20261218);
    options.events = FromEnvironment("TEXTRALLY_SOAK_EVENTS", 1000000);
    // Said first, so that a sanitizer's report or a time-out has it too.
    std::printf("soak seed %llu, %llu events (replay: textrally-sim soak --seed %llu --events %llu)\n",
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.events),
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.events));
    std::fflush(stdout);
    const sim::SoakReport report = sim::RunSoak(options);
    EXPECT_FALSE(report.failed) << report.failure << "\n" << report.lastScreen;
    EXPECT_GE(report.events, options.events);
    // The mix reaches both of the game's own endings, not only the soak's.
    EXPECT_GT(report.endedByQuit, 0u);
    std::printf(
        "%llu events, %llu runs (%llu quit, %llu broken off), %.0f s of virtual time, longest without a key "
        "read %.3f s\n",
        static_cast<unsigned long long>(report.events), static_cast<unsigned long long>(report.runs),
        static_cast<unsigned long long>(report.endedByQuit), static_cast<unsigned long long>(report.endedByBreak),
        static_cast<double>(report.virtualUs) / 1e6, static_cast<double>(report.longestGapUs) / 1e6);
}

}  // namespace
