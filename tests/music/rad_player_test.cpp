// The player's own reading of RAD 1.0 where other players differ: volume,
// 5xx, breaks, notes without an instrument, chained jumps, the tone slide's
// first speed, the end of a pattern; and that a tick allocates nothing.
#include <gtest/gtest.h>

#include "adplug_oracle.h"
#include "allocation_counter.h"
#include "music_test_support.h"

namespace musictest {
namespace {

ModuleLayout OneInstrument(int speed, std::map<int, std::vector<Line>> patterns, std::vector<std::uint8_t> orders = {0},
                           InstrumentBytes instrument = TestInstrument(5)) {
    ModuleLayout layout;
    layout.speed = speed;
    layout.instruments = {{1, instrument}};
    layout.orders = std::move(orders);
    layout.patterns = std::move(patterns);
    return layout;
}

// The table holds each channel's carrier level register. The low six bits are an attenuation, so 0
// is loudest and 63 silent; the mask drops the key scaling bits above them.
int CarrierLevel(const TickTrace& tick, int channel = 0) {
    static const int kCarrier[9] = {0x43, 0x44, 0x45, 0x4B, 0x4C, 0x4D, 0x53, 0x54, 0x55};
    return tick.image[kCarrier[channel]] & 0x3F;
}

int Pitch(const TickTrace& tick, int channel = 0) {
    return LinearPitch(tick.image[0xA0 + channel], tick.image[0xB0 + channel]);
}

// The instrument's own level 5 plays no part: C40 gives 63 - 40 = 23. Parameters 64 and 99 stop at
// level 0 and must not wrap into the KSL bits.
TEST(RadPlayer, SetVolumeIsSixtyThreeMinusTheParameter) {
    // Carrier KSL 2 and level 5: the level follows the parameter alone, the KSL stays.
    const InstrumentBytes instrument{0x21, 0x21, 0x85, 0x20, 0xF2, 0xF3, 0x24, 0x25, 0x06, 0x00, 0x00};
    const std::pair<int, int> cases[] = {{0, 63}, {1, 62}, {32, 31}, {40, 23}, {63, 0}, {64, 0}, {99, 0}};
    for (const auto& [parameter, level] : cases) {
        SCOPED_TRACE("C" + std::to_string(parameter));
        const PlayTrace trace = TraceOurs(
            BuildModule(OneInstrument(6, {{0, {{0, {{0, 4, 1, 1, 0xC, parameter}}}, {63, {{8}}}}}}, {0}, instrument)),
            1);
        EXPECT_EQ(CarrierLevel(trace.ticks[0]), level);
        EXPECT_EQ(trace.ticks[0].image[0x43] & 0xC0, 0x80);
    }
}

TEST(RadPlayer, VolumeSlidesMoveTheLevelEveryTick) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(6, {{0, {{0, {{0, 4, 1, 1, 0xA, 10}}}, {1, {{0, 0, 0, 0, 0xA, 60}}}, {63, {{8}}}}}})),
        12);
    std::vector<int> levels;
    for (const TickTrace& tick : trace.ticks) levels.push_back(CarrierLevel(tick));
    // Down by 10 from the instrument's 5 until silent, then up by 10 past it.
    const std::vector<int> expected{15, 25, 35, 45, 55, 63, 53, 43, 33, 23, 13, 3};
    EXPECT_EQ(levels, expected);
}

TEST(RadPlayer, ToneAndVolumeSlideKeepsTheToneSpeed) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(
            4, {{0, {{0, {{0, 2, 10, 1}}}, {1, {{0, 4, 3, 0, 0x3, 10}}}, {2, {{0, 0, 0, 0, 0x5, 3}}}, {63, {{8}}}}}})),
        12);
    // Line 2 starts at tick 8: the slide goes on by 10 a tick, not by 3,
    // and the volume falls by 3 a tick.
    for (int t = 8; t < 12; ++t) {
        EXPECT_EQ(Pitch(trace.ticks[t]) - Pitch(trace.ticks[t - 1]), 10) << "tick " << t;
        EXPECT_EQ(CarrierLevel(trace.ticks[t]) - CarrierLevel(trace.ticks[t - 1]), 3) << "tick " << t;
    }
}

TEST(RadPlayer, ToneSlideSpeedStartsAtOne) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(3, {{0, {{0, {{0, 4, 1, 1}}}, {1, {{0, 4, 5, 0, 0x3, 0}}}, {63, {{8}}}}}})), 6);
    EXPECT_EQ(Pitch(trace.ticks[3]) - Pitch(trace.ticks[2]), 1);
    EXPECT_EQ(Pitch(trace.ticks[5]) - Pitch(trace.ticks[4]), 1);
}

TEST(RadPlayer, BreakSkipsTheRestOfItsLineAndLastsATickLonger) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(2,
                                  {{0, {{0, {{0, 4, 1, 1}}}, {1, {{1, 0, 0, 0, 0xD, 5}, {2, 4, 5, 1}}}, {63, {{8}}}}},
                                   {1, {{3, {{0, 4, 8, 1}}}, {5, {{3, 4, 3, 1}}}, {63, {{8}}}}}},
                                  {0, 1})),
        12);
    for (const TickTrace& tick : trace.ticks) EXPECT_EQ(tick.keyOns[2], 0) << "the note after the break plays";
    // Line 1 plays at tick 2 and lasts 3 ticks; pattern 1 goes on at line 5.
    EXPECT_EQ(trace.ticks[5].keyOns[3], 1);
    EXPECT_EQ(trace.ticks[4].keyOns[3], 0);
    int channelZeroNotes = 0;
    for (const TickTrace& tick : trace.ticks) channelZeroNotes += tick.keyOns[0];
    EXPECT_EQ(channelZeroNotes, 1) << "line 3 of pattern 1 lies before the break's line";
}

TEST(RadPlayer, ANoteWithoutInstrumentRetriggersAlsoAfterAKeyOff) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(
            1, {{0, {{0, {{0, 4, 1, 1}}}, {1, {{0, 4, 5}}}, {2, {{0, 0, 15}}}, {3, {{0, 2, 9}}}, {63, {{8}}}}}})),
        4);
    EXPECT_EQ(trace.ticks[1].keyOns[0], 1) << "a note without instrument is keyed again";
    EXPECT_EQ(trace.ticks[2].image[0xB0] & 0x20, 0);
    EXPECT_EQ(trace.ticks[3].keyOns[0], 1) << "after a key off it sounds";
    EXPECT_EQ(trace.ticks[3].image[0xB0], 0x20 | (2 << 2) | (0x241 >> 8));
    EXPECT_EQ(trace.ticks[3].image[0xA0], 0x241 & 0xFF);
}

TEST(RadPlayer, SetSpeedZeroIsTwoHundredFiftySixTicks) {
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(1, {{0, {{2, {{0, 0, 0, 0, 0xF, 0}}}, {3, {{0, 4, 1, 1}}}, {63, {{8}}}}}})), 260);
    for (int t = 0; t < 260; ++t) EXPECT_EQ(trace.ticks[t].keyOns[0], t == 258 ? 1 : 0) << "tick " << t;
}

// An order byte with bit 7 set is a jump to the entry in its low bits. The 64 ticks play pattern 0
// at speed 1, after which the position has already moved on. Pattern 2 exists so that misreading
// 0x82 as a pattern number would land on a real one.
TEST(RadPlayer, JumpsAreFollowedOntoFurtherJumps) {
    // Entry 1 jumps to entry 3, which jumps to entry 2: pattern 1, not 2.
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> module =
        BuildModule(OneInstrument(1, {{0, {{63, {{8}}}}}, {1, {{63, {{8}}}}}, {2, {{63, {{8}}}}}}, {0, 0x83, 1, 0x82}));
    rig.player.StartMusic(module.data());
    rig.RunTicks(64);
    EXPECT_EQ(rig.Look().position.pattern, 1);
    EXPECT_EQ(rig.Look().position.order, 2);
}

// Entry 1 is 0x81, a jump to entry 1. The first 64 ticks play pattern 0; the other 128 must still
// return and be counted although the order list leads nowhere.
TEST(RadPlayer, AJumpOntoItselfStaysSilentInsteadOfHanging) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> module =
        BuildModule(OneInstrument(1, {{0, {{0, {{0, 4, 1, 1}}}, {63, {{8}}}}}}, {0, 0x81}));
    rig.player.StartMusic(module.data());
    rig.RunTicks(64 * 3);
    EXPECT_EQ(rig.Look().ticksPlayed, 64u * 3);
}

TEST(RadPlayer, APatternEndsAtItsLastLineBit) {
    // Pattern 1's data follows pattern 0's last line (8) in the file and
    // starts at line 20: it plays in pattern 1 only.
    const PlayTrace trace = TraceOurs(
        BuildModule(OneInstrument(
            1, {{0, {{0, {{0, 4, 1, 1}}}, {8, {{0, 0, 15}}}}}, {1, {{20, {{1, 4, 5, 1}}}, {63, {{8}}}}}}, {0, 1})),
        100);
    for (int t = 0; t < 100; ++t) EXPECT_EQ(trace.ticks[t].keyOns[1], t == 64 + 20 ? 1 : 0) << "tick " << t;
}

TEST(RadPlayer, SlidesStayInsideTheEightBlocks) {
    const PlayTrace trace =
        TraceOurs(BuildModule(OneInstrument(4, {{0,
                                                 {{0, {{0, 7, 10, 1, 0x1, 99}, {1, 0, 2, 1, 0x2, 99}}},
                                                  {1, {{0, 0, 0, 0, 0x1, 99}, {1, 0, 0, 0, 0x2, 99}}},
                                                  {63, {{8}}}}}})),
                  8);
    const TickTrace& last = trace.ticks.back();
    EXPECT_EQ(last.image[0xB0] & 0x1F, (7 << 2) | (0x2AE >> 8));  // block 7's own C
    EXPECT_EQ(last.image[0xA0], 0x2AE & 0xFF);
    EXPECT_EQ(last.image[0xB1] & 0x1F, (0 << 2) | (0x156 >> 8));  // block 0, the C below C#
    EXPECT_EQ(last.image[0xA1], 0x156 & 0xFF);
}

// The sink's vector is reserved beforehand, as its growth would be counted against the player.
// Setup stays outside the counted stretch, and NextInterrupt is called directly because RunTicks
// allocates its images.
TEST(RadPlayer, ATickAllocatesNothing) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    rig.player.StartMusic(music::EmbeddedTune());
    rig.sink.writes.reserve(2'000'000);
    CountAllocations(true);
    for (int t = 0; t < 3000; ++t) rig.host.NextInterrupt();
    CountAllocations(false);
    EXPECT_EQ(AllocationsCounted(), 0);
}

}  // namespace
}  // namespace musictest
