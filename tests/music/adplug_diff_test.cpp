// Our player against AdPlug's, tick by tick, wherever the two are meant to
// agree: the built-in tune, modules written for one effect each, and random
// modules that keep to the features both play alike.
#include <gtest/gtest.h>

#include <random>

#include "adplug_oracle.h"
#include "music/music_player.h"
#include "music_test_support.h"

namespace musictest {
namespace {

void ExpectSameAsAdplug(const std::vector<std::uint8_t>& module, int ticks) {
    PlayTrace theirs;
    ASSERT_TRUE(TraceAdplug(module, ticks, theirs)) << "AdPlug refuses the module";
    const PlayTrace ours = TraceOurs(module, ticks);
    EXPECT_EQ(FirstDifference(ours, theirs), "");
}

TEST(AgainstAdplug, TheBuiltInTuneOverTwoFullLoops) {
    const std::vector<std::uint8_t> tune(music::EmbeddedTune(), music::EmbeddedTune() + music::EmbeddedTuneSize());
    // Introduction once, then the twelve entries of the loop twice, at 64 lines of 7 ticks.
    const int ticks = 64 * 7 * (1 + 2 * 12) + 100;
    ExpectSameAsAdplug(tune, ticks);
}

struct CraftedCase {
    const char* name;
    ModuleLayout layout;
    int ticks;
};

std::vector<CraftedCase> CraftedCases() {
    const InstrumentBytes one = TestInstrument(5);
    const InstrumentBytes two{0xA1, 0xB2, 0x85, 0x4C, 0xF3, 0xE4, 0x25, 0x36, 0x0B, 0x02, 0x01};
    std::vector<CraftedCase> cases;
    auto add = [&](const char* name, int speed, std::vector<std::uint8_t> orders,
                   std::map<int, std::vector<Line>> patterns, int ticks) {
        ModuleLayout layout;
        layout.speed = speed;
        layout.instruments = {{1, one}, {2, two}};
        layout.orders = std::move(orders);
        layout.patterns = std::move(patterns);
        cases.push_back(CraftedCase{name, layout, ticks});
    };
    add("notes, instruments, key offs and retriggers", 3, {0},
        {{0,
          {{0, {{0, 3, 1, 1}, {4, 4, 12, 2}, {8, 2, 5, 1}}},
           {2, {{0, 0, 15}, {4, 5, 7, 1}}},
           {4, {{0, 4, 9, 2}, {8, 0, 15}}},
           {5, {{0, 4, 10, 1}, {4, 3, 3, 2}}},
           {9, {{1, 6, 1, 1}, {2, 1, 12, 2}, {3, 2, 2, 1}, {5, 3, 4, 2}, {6, 4, 6, 1}, {7, 5, 8, 2}}},
           {63, {{8, 0, 15}}}}}},
        300);
    add("portamento up across a block", 2, {0},
        {{0,
          {{0, {{0, 3, 11, 1, 0x1, 20}}},
           {1, {{0, 0, 0, 0, 0x1, 20}}},
           {2, {{0, 0, 0, 0, 0x1, 33}}},
           {63, {{8, 0, 15}}}}}},
        140);
    add("portamento down across a block", 2, {0},
        {{0,
          {{0, {{1, 3, 1, 2, 0x2, 9}}},
           {1, {{1, 0, 0, 0, 0x2, 9}}},
           {3, {{1, 0, 0, 0, 0x2, 40}}},
           {63, {{8, 0, 15}}}}}},
        140);
    add("tone slide, its speed, and 300 to go on", 2, {0},
        {{0,
          {{0, {{0, 2, 10, 1}}},
           {1, {{0, 3, 3, 0, 0x3, 40}}},
           {2, {{0, 0, 0, 0, 0x3, 0}}},
           {4, {{0, 2, 1, 0, 0x3, 15}}},
           {5, {{0, 0, 0, 0, 0x3, 0}}},
           {6, {{0, 0, 0, 0, 0x3, 0}}},
           {63, {{8, 0, 15}}}}}},
        140);
    add("slides held at the ends of the range", 2, {0},
        {{0,
          {{0, {{0, 7, 11, 1, 0x1, 99}, {1, 0, 1, 1, 0x2, 99}, {2, 6, 1, 1}}},
           {1, {{0, 0, 0, 0, 0x1, 99}, {1, 0, 0, 0, 0x2, 99}}},
           {2, {{0, 0, 0, 0, 0x1, 99}, {1, 0, 0, 0, 0x2, 99}}},
           {3, {{2, 7, 12, 0, 0x3, 99}}},
           {4, {{2, 0, 0, 0, 0x3, 0}}},
           {63, {{8, 0, 15}}}}}},
        140);
    add("set speed, slower and faster", 4, {0},
        {{0,
          {{0, {{0, 3, 1, 1, 0xF, 2}}},
           {2, {{0, 3, 5, 1, 0xF, 9}}},
           {3, {{0, 3, 8, 1, 0xF, 1}}},
           {8, {{0, 3, 1, 1, 0xF, 3}}},
           {63, {{8, 0, 15}}}}}},
        400);
    add("order list: a jump, an absent pattern, the wrap to entry 0", 1, {0, 2, 1, 0x81},
        {{0, {{0, {{0, 3, 1, 1}}}, {63, {{0, 0, 15}}}}},
         {1, {{0, {{1, 4, 1, 2}}}, {32, {{1, 0, 15}}}, {63, {{8, 0, 15}}}}}},
        600);
    add("the end of the order list goes back to entry 0", 1, {1, 0},
        {{0, {{0, {{0, 3, 1, 1}}}, {63, {{0, 0, 15}}}}}, {1, {{0, {{1, 4, 1, 2}}}, {63, {{8, 0, 15}}}}}}, 400);
    // Pattern 0's last stored line is 8, and pattern 1's data follows it in
    // the file, starting with a line 20 that belongs to pattern 1 only.
    add("a pattern ends at its last-line bit", 1, {0, 1},
        {{0, {{0, {{0, 3, 1, 1}}}, {8, {{0, 0, 15}}}}}, {1, {{20, {{1, 4, 5, 1}}}, {63, {{8, 0, 15}}}}}}, 200);
    return cases;
}

TEST(AgainstAdplug, CraftedModulesPerEffect) {
    for (const CraftedCase& crafted : CraftedCases()) {
        SCOPED_TRACE(crafted.name);
        ExpectSameAsAdplug(BuildModule(crafted.layout), crafted.ticks);
    }
}

// Random modules from the features both players treat alike: every note
// with its instrument, key offs, portamento, tone slides with a speed of
// their own, speed changes, and order lists with plain jumps.
ModuleLayout RandomModule(std::mt19937& random) {
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    ModuleLayout layout;
    layout.speed = pick(1, 6);
    const int instruments = pick(1, 4);
    for (int i = 1; i <= instruments; ++i) {
        InstrumentBytes bytes{};
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(pick(0, 255));
        bytes[8] &= 0x0F;
        bytes[9] &= 0x03;
        bytes[10] &= 0x03;
        layout.instruments[i] = bytes;
    }
    const int patterns = pick(1, 3);
    for (int p = 0; p < patterns; ++p) {
        std::vector<Line> lines;
        for (int line = 0; line < 64; ++line) {
            // The first pattern starts every channel with a note, so that no
            // slide ever starts from a pitch that was never set.
            const bool start = p == 0 && line == 0;
            if (!start && pick(0, 3) != 0) continue;
            Line entryLine{line, {}};
            for (int channel = 0; channel < 9; ++channel) {
                if (!start && pick(0, 2) != 0) continue;
                Entry entry{channel};
                const int kind = start ? 0 : pick(0, 5);
                if (kind <= 1) {
                    entry.block = pick(0, 7);
                    entry.note = pick(1, 12);
                    entry.instrument = pick(1, instruments);
                } else if (kind == 2) {
                    entry.note = 15;
                }
                const int effect = pick(0, 7);
                if (effect == 1 || effect == 2) {
                    entry.effect = effect;
                    entry.parameter = pick(1, 60);
                } else if (effect == 3 && kind <= 1 && !start) {
                    entry.effect = 3;  // with a note: the note is the slide's target
                    entry.instrument = 0;
                    entry.parameter = pick(1, 99);
                } else if (effect == 4 && line % 7 == 0) {
                    entry.effect = 0xF;
                    entry.parameter = pick(1, 5);
                }
                entryLine.entries.push_back(entry);
            }
            if (entryLine.entries.empty()) entryLine.entries.push_back(Entry{8});
            lines.push_back(entryLine);
        }
        if (lines.back().line != 63) lines.push_back(Line{63, {Entry{8}}});
        layout.patterns[p] = lines;
    }
    layout.orders.clear();
    const int orders = pick(1, 5);
    layout.orders.push_back(0);  // the pattern that starts every channel
    for (int o = 1; o < orders; ++o) layout.orders.push_back(static_cast<std::uint8_t>(pick(0, patterns - 1)));
    if (orders > 1 && pick(0, 1)) layout.orders.push_back(static_cast<std::uint8_t>(0x80 | pick(0, orders - 1)));
    return layout;
}

TEST(AgainstAdplug, RandomModulesOfSharedFeatures) {
    std::mt19937 random(20261218);
    for (int m = 0; m < 40; ++m) {
        SCOPED_TRACE("random module " + std::to_string(m));
        ExpectSameAsAdplug(BuildModule(RandomModule(random)), 1500);
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace musictest
