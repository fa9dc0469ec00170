/*
 * Runs the palette fader on a simulated DAC and keeps a snapshot of all 256 entries at each wait,
 * so that a fade can be checked step by step. A fade is 64 steps of 20 ms over entries 0 to 63.
 * The fade-out saves the colours it finds and the fade-in scales up to the saved ones, so the
 * order of the calls decides what can be restored.
 */
#include <gtest/gtest.h>

#include "screen/palette_fader.h"
#include "tests/support/test_rig.h"

namespace {

struct FadeRig : Rig {
    screen::PaletteFader fader{console};
    std::vector<std::array<pc::Rgb6, 256>> steps;  // the DAC after every 20 ms wait
    // The hook holds this, so a rig must stay where it was built and not be copied or moved.
    FadeRig() {
        host.onSleep = [this](host::HeadlessHost&, std::uint32_t) {
            std::array<pc::Rgb6, 256> dac;
            for (int i = 0; i < 256; ++i) dac[i] = machine.Dac().Entry(i);
            steps.push_back(dac);
        };
    }
    void Scribble() {
        // Odd colours in every entry, so that scaling shows.
        for (int i = 0; i < 256; ++i)
            machine.Dac().SetEntry(i,
                                   pc::Rgb6{static_cast<std::uint8_t>(i % 64), static_cast<std::uint8_t>((i * 7) % 64),
                                            static_cast<std::uint8_t>(63 - i % 64)});
    }
};

}  // namespace

TEST(PaletteFader, ScalingRule) {
    FadeRig rig;
    for (int i = 0; i < 64; ++i) rig.machine.Dac().SetEntry(i, pc::Rgb6{42, 21, 63});
    rig.fader.FadeOut();
    ASSERT_EQ(rig.steps.size(), 64u);
    // Step k of the fade-out is level 63 - k.
    const auto level = [&](int l) { return rig.steps[63 - l][5]; };
    EXPECT_EQ(level(63), (pc::Rgb6{42, 21, 63}));
    // The values fit saved * level / 63, rounded down: 42 * 32 / 63 is 21.3 and gives 21, 21 * 32
    // / 63 is 10.7 and gives 10, and 63 gives the level itself.
    EXPECT_EQ(level(32), (pc::Rgb6{21, 10, 32}));
    EXPECT_EQ(level(62), (pc::Rgb6{41, 20, 62}));
    EXPECT_EQ(level(31).blue, 31);
    EXPECT_EQ(level(2), (pc::Rgb6{1, 0, 2}));
    EXPECT_EQ(level(1), (pc::Rgb6{0, 0, 1}));  // only a saved 63 shows at level 1
    EXPECT_EQ(level(0), (pc::Rgb6{0, 0, 0}));
    EXPECT_EQ(rig.host.NowUs(), 64u * 20000);
}

TEST(PaletteFader, OutThenInRestoresEveryEntryAndNeverMovesTheWrongWay) {
    FadeRig rig;
    rig.Scribble();
    std::array<pc::Rgb6, 256> before;
    for (int i = 0; i < 256; ++i) before[i] = rig.machine.Dac().Entry(i);
    rig.fader.FadeOut();
    rig.fader.FadeIn();
    ASSERT_EQ(rig.steps.size(), 128u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(rig.machine.Dac().Entry(i), before[i]) << i;
    const auto components = [](const pc::Rgb6& c) { return std::array<int, 3>{c.red, c.green, c.blue}; };
    for (int s = 1; s < 128; ++s)
        for (int i = 0; i < 64; ++i)
            for (int k = 0; k < 3; ++k) {
                const int was = components(rig.steps[s - 1][i])[k], now = components(rig.steps[s][i])[k];
                // Steps 0 to 63 are the fade-out and 64 to 127 the fade-in; step 64 is the turning
                // point and is held to neither direction.
                if (s < 64) {
                    ASSERT_LE(now, was) << "fade-out rose at step " << s;
                } else if (s > 64) {
                    ASSERT_GE(now, was) << "fade-in fell at step " << s;
                }
            }
    // Entries 64-255 are never touched.
    for (const auto& step : rig.steps)
        for (int i = 64; i < 256; ++i) ASSERT_EQ(step[i], before[i]);
}

TEST(PaletteFader, SecondFadeOutRecordsBlack) {
    FadeRig rig;
    rig.fader.FadeOut();
    // This call saves the black that the first one left, so the fade-in after it has only black to
    // restore.
    rig.fader.FadeOut();
    rig.fader.FadeIn();
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rig.machine.Dac().Entry(i), pc::Rgb6{}) << i;
}

TEST(PaletteFader, FadeInBeforeAnyFadeOutStaysBlack) {
    FadeRig rig;
    // Nothing has been saved yet, so the fade-in has only black to scale.
    rig.fader.FadeIn();
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rig.machine.Dac().Entry(i), pc::Rgb6{});
}

TEST(PaletteFader, FadeInOnALitScreenStartsFromBlack) {
    FadeRig rig;
    rig.fader.FadeOut();
    rig.fader.FadeIn();
    // Drops the 128 snapshots taken so far, so that front is the first step of the second fade-in.
    rig.steps.clear();
    rig.fader.FadeIn();
    EXPECT_EQ(rig.steps.front()[15], pc::Rgb6{});
    // The colours saved by the one fade-out are still there, so a repeated fade-in ends on the
    // same white.
    EXPECT_EQ(rig.steps.back()[63], (pc::Rgb6{63, 63, 63}));
}

TEST(PaletteFader, WritesTheIndexForEveryEntry) {
    FadeRig rig;
    const auto writesBefore = rig.machine.Dac().DataWrites();
    const auto readsBefore = rig.machine.Dac().DataReads();
    rig.fader.FadeOut();
    // 192 reads mean that the colours are read once for the whole fade and not at each step. The
    // snapshots use Entry, which must not add to this count.
    EXPECT_EQ(rig.machine.Dac().DataReads() - readsBefore, 64u * 3);
    // 64 steps of 64 entries with 3 components each make 12,288 writes, so no step skips an entry,
    // even a black one.
    EXPECT_EQ(rig.machine.Dac().DataWrites() - writesBefore, 64u * 64 * 3);
}
