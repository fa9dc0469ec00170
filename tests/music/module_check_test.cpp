// The module check against the player itself: whatever the check lets through
// is played on a buffer of exactly the file's size, so a byte the check missed
// is a read past the end, which the sanitizer build reports.
#include "music/module_check.h"

#include <gtest/gtest.h>

#include <random>

#include "music/music_player.h"
#include "music/rad_player.h"
#include "music_test_support.h"

namespace {

using musictest::BuildModule;
using musictest::ModuleLayout;

// Plays the module for a while on a heap copy of exactly its size.
void Play(const std::vector<std::uint8_t>& module, int ticks) {
    pc::Machine machine;
    musictest::FrozenHost host;
    machine.AttachHost(&host);
    music::RadPlayer player(machine);
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[module.size()]);
    std::copy(module.begin(), module.end(), exact.get());
    player.Load(exact.get());
    for (int i = 0; i < ticks; ++i) player.PlayTick();
}

std::vector<std::uint8_t> Tune() {
    return std::vector<std::uint8_t>(music::EmbeddedTune(), music::EmbeddedTune() + music::EmbeddedTuneSize());
}

ModuleLayout OnePattern(std::vector<std::uint8_t> pattern) {
    ModuleLayout layout;
    layout.speed = 1;
    layout.instruments[1] = musictest::TestInstrument();
    layout.orders = {0};
    layout.rawPatterns[0] = std::move(pattern);
    return layout;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> module, std::size_t size) {
    module.resize(size);
    return module;
}

// Offsets in a one-pattern module without description: 18 header, 13 for
// instrument 1 and the list's end, 2 for the order list, 64 for the table.
constexpr std::size_t kPatternStart = 18 + 13 + 2 + 64;

TEST(ModuleCheck, TheBuiltInTuneAndAWellFormedModulePass) {
    EXPECT_FALSE(music::CheckModule(Tune().data(), Tune().size()).found);
    const auto module = BuildModule(OnePattern({0x80, 0x80, 0x31, 0x10}));
    EXPECT_FALSE(music::CheckModule(module.data(), module.size()).found);
}

struct FaultCase {
    const char* what;
    std::vector<std::uint8_t> module;
    std::size_t offset;
    const char* words;
};

TEST(ModuleCheck, NamesTheFaultAndWhereItLies) {
    ModuleLayout noEnd = OnePattern({});
    noEnd.description = "no end";
    std::vector<std::uint8_t> description = BuildModule(noEnd);
    description.resize(18 + 6);  // the description's bytes, then the file ends

    std::vector<std::uint8_t> outside = BuildModule(OnePattern({0x80, 0x80, 0x31, 0x10}));
    outside[18 + 13 + 2] = 0x00;
    outside[18 + 13 + 2 + 1] = 0x40;  // pattern 0 at 0x4000

    ModuleLayout jump = OnePattern({0x80, 0x80, 0x31, 0x10});
    jump.orders = {0, 0x85};
    ModuleLayout tooHigh = OnePattern({0x80, 0x80, 0x31, 0x10});
    tooHigh.orders = {40};

    const std::size_t orderList = 18 + 13;
    const FaultCase cases[] = {
        {"too short for a header", {'R', 'A', 'D', ' '}, 4, "shorter than a module's header"},
        {"a description without its end", description, 18, "description has no end"},
        {"an instrument cut short", Cut(BuildModule(OnePattern({})), 18 + 5), 18, "instrument 1 is cut short"},
        {"an order list past the end", Cut(BuildModule(OnePattern({})), orderList + 1), orderList,
         "order list runs past"},
        {"a pattern table past the end", Cut(BuildModule(OnePattern({})), orderList + 2 + 63), orderList + 2,
         "pattern table runs past"},
        {"a pattern outside the file", outside, 0x4000, "pattern 0 starts outside"},
        {"a jump out of the order list", BuildModule(jump), orderList + 2, "jumps past the end"},
        {"an order naming pattern 40", BuildModule(tooHigh), orderList + 1, "names pattern 40"},
        {"a line whose entries never end", BuildModule(OnePattern({0x80, 0x00, 0x31, 0x10})), kPatternStart + 4,
         "ends before an entry carries the last-entry bit"},
        {"a pattern whose lines never end", BuildModule(OnePattern({0x00, 0x80, 0x31, 0x10})), kPatternStart + 4,
         "ends before a line carries the last-line bit"},
        {"a parameter past the end", BuildModule(OnePattern({0x80, 0x80, 0x31, 0x1C})), kPatternStart + 1,
         "parameter lies outside"},
    };
    for (const auto& c : cases) {
        const music::ModuleFault fault = music::CheckModule(c.module.data(), c.module.size());
        ASSERT_TRUE(fault.found) << c.what;
        EXPECT_EQ(fault.offset, c.offset) << c.what << ": " << fault.what;
        EXPECT_NE(fault.what.find(c.words), std::string::npos) << c.what << ": " << fault.what;
    }
}

TEST(ModuleCheck, EveryCutOfTheTuneIsRefused) {
    // The tune's last byte ends its last pattern, so no shorter file is whole.
    const std::vector<std::uint8_t> tune = Tune();
    for (std::size_t size = 0; size < tune.size(); ++size)
        ASSERT_TRUE(music::CheckModule(tune.data(), size).found) << "cut at " << size;
}

// A module of random but mostly plausible parts, so that the walk gets deep
// before something is wrong, then a few bytes changed and perhaps cut.
std::vector<std::uint8_t> RandomModule(std::mt19937& random) {
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    ModuleLayout layout;
    layout.speed = 1 + below(3);
    if (below(4) == 0) layout.description = "a tune\x01with lines";
    for (int i = 0, n = below(4); i < n; ++i) layout.instruments[1 + below(31)] = musictest::TestInstrument();
    layout.orders.clear();
    for (int i = 0, n = 1 + below(6); i < n; ++i)
        layout.orders.push_back(static_cast<std::uint8_t>(below(5) == 0 ? 0x80 + below(n) : below(4)));
    for (int pattern = 0; pattern < 4; ++pattern) {
        std::vector<std::uint8_t> bytes;
        for (int line = below(8), lines = 1 + below(6); lines > 0; --lines, line += 1 + below(12)) {
            bytes.push_back(static_cast<std::uint8_t>((line & 0x7F) | (lines == 1 ? 0x80 : 0)));
            for (int entries = 1 + below(4); entries > 0; --entries) {
                bytes.push_back(static_cast<std::uint8_t>(below(10) | (entries == 1 ? 0x80 : 0)));
                bytes.push_back(static_cast<std::uint8_t>(random()));
                const auto instEffect = static_cast<std::uint8_t>(random());
                bytes.push_back(instEffect);
                if (instEffect & 0x0F) bytes.push_back(static_cast<std::uint8_t>(below(100)));
            }
        }
        layout.rawPatterns[pattern] = bytes;
    }
    std::vector<std::uint8_t> module = BuildModule(layout);
    for (int i = 0, n = below(4); i < n; ++i)
        module[static_cast<std::size_t>(below(static_cast<int>(module.size())))] = static_cast<std::uint8_t>(random());
    if (below(3) == 0) module.resize(static_cast<std::size_t>(below(static_cast<int>(module.size()) + 1)));
    return module;
}

TEST(ModuleCheck, WhatPassesPlaysInsideTheFile) {
    // Seeded, so a failure can be replayed; the sanitizer build turns a read
    // past the end into a report.
    const unsigned seed = 20240613;
    std::mt19937 random(seed);
    int passed = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<std::uint8_t> module = RandomModule(random);
        if (music::CheckModule(module.data(), module.size()).found) continue;
        ++passed;
        Play(module, 300);
    }
    // Both ways are exercised: plenty pass, plenty are refused.
    EXPECT_GT(passed, 300) << "seed " << seed;
    EXPECT_LT(passed, 2700) << "seed " << seed;
    Play(Tune(), 3000);
}

}  // namespace
