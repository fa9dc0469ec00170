// The tick driver on virtual time: detection, the status codes, the timer
// rate, passing interrupts on, stop, and the clean-up at the program's end.
#include <gtest/gtest.h>

#include <cstring>

#include "music_test_support.h"

namespace musictest {
namespace {

using music::MusicStartStatus;

// Each call hands out a fresh copy, so a test can spoil bytes in its own module without touching
// the embedded one.
std::vector<std::uint8_t> Tune() {
    return std::vector<std::uint8_t>(music::EmbeddedTune(), music::EmbeddedTune() + music::EmbeddedTuneSize());
}

std::vector<std::uint8_t> SimpleModule(bool slowTiming) {
    ModuleLayout layout;
    layout.slowTiming = slowTiming;
    layout.instruments = {{1, TestInstrument()}};
    layout.patterns = {{0, {{0, {{0, 4, 1, 1}}}, {63, {{8}}}}}};
    return BuildModule(layout);
}

// The division drops the remainder: 1193080 / 50 is 23861.6, so the music rate lies a hair above
// 50 Hz.
constexpr std::uint32_t kMusicCount = 23861;  // 1193080 div 50
// The longest period a 16-bit counter can give, about 18.2 interrupts a second. It is what the
// BIOS expects for its time of day.
constexpr std::uint32_t kStandardCount = 65536;

TEST(TickDriver, DetectionTimesTheChipOnEmulatedTime) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    EXPECT_TRUE(rig.Look().fmPresent);
    // The 80 ms wait really passed on the machine's clock.
    EXPECT_GE(rig.machine.NowPit(), pc::Machine::MicrosecondsToPit(80000));

    // A clock that never moves lets the chip's timer never run out.
    pc::Machine machine;
    RecordingSink sink;
    pc::AdlibCard card(machine, &sink);
    card.Attach();
    // The frozen host has to be attached before the install, because the install itself runs the
    // detection and waits on this clock.
    FrozenHost frozen;
    machine.AttachHost(&frozen);
    music::MusicPlayer player(machine);
    player.InstallMusicTimer();
    EXPECT_FALSE(player.Inspect().fmPresent);
}

// NoFmChip has two causes here: no detection has run yet, or one ran and found nothing. In both
// cases a start must leave the timer at its standard rate.
TEST(TickDriver, StartStatusBeforeInstallAndWithoutACard) {
    MusicRig rig;
    const std::vector<std::uint8_t> tune = Tune();
    // Before the first install the answer is NoFmChip and not NotInstalled; that second code is
    // what a start gives after a removal.
    EXPECT_EQ(rig.player.StartMusic(tune.data()), MusicStartStatus::NoFmChip);
    EXPECT_TRUE(rig.sink.writes.empty()) << "nothing may change before the install";
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kStandardCount);

    // The card goes before the install, so that detection finds nothing at its ports.
    rig.card.Detach();
    rig.player.InstallMusicTimer();
    EXPECT_FALSE(rig.Look().fmPresent);
    EXPECT_TRUE(rig.Look().installed) << "the handler goes in with or without a chip";
    EXPECT_EQ(rig.player.StartMusic(tune.data()), MusicStartStatus::NoFmChip);
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kStandardCount);
    // With no chip every interrupt is passed on: the clock keeps time.
    const std::uint64_t biosBefore = rig.machine.BiosTimerCalls();
    // The timer still runs at the standard rate, so ten interrupts are ten BIOS ticks and none may
    // be held back.
    rig.RunTicks(10);
    EXPECT_EQ(rig.machine.BiosTimerCalls() - biosBefore, 10u);
}

// The chip was found by the install, so the refusal can come only from the missing handler.
TEST(TickDriver, StartStatusAfterRemoval) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    rig.player.RemoveMusicTimer();
    // Counted after the removal, so that the comparison below covers the writes of StartMusic
    // alone.
    const std::size_t writes = rig.sink.writes.size();
    const std::vector<std::uint8_t> tune = Tune();
    EXPECT_EQ(rig.player.StartMusic(tune.data()), MusicStartStatus::NotInstalled);
    EXPECT_EQ(rig.sink.writes.size(), writes);
    EXPECT_EQ(rig.machine.GetTimerVector(), pc::Machine::BiosTimerVector());
}

TEST(TickDriver, BadSignatureAndVersionPlayNothing) {
    std::vector<std::uint8_t> badSignature = Tune();
    // Index 3 is the space in "RAD ", the last of the four bytes that are compared.
    badSignature[3] = '!';
    std::vector<std::uint8_t> badVersion = Tune();
    // Byte 16 follows the 16 bytes of signature text and holds the version, 0x10 in the built-in
    // tune.
    badVersion[16] = 0x21;
    std::vector<std::uint8_t> otherText = Tune();
    // Twelve bytes from offset 4 end at offset 15, so the text is overwritten right up to the
    // version byte and that byte stays valid.
    std::memcpy(otherText.data() + 4, "is not checked", 12);  // only "RAD " counts
    struct Case {
        std::vector<std::uint8_t> module;
        MusicStartStatus status;
    } cases[] = {{badSignature, MusicStartStatus::BadSignature},
                 {badVersion, MusicStartStatus::BadVersion},
                 {otherText, MusicStartStatus::Playing}};
    for (const Case& c : cases) {
        MusicRig rig;
        rig.player.InstallMusicTimer();
        // Forgets what the install wrote, so that the record from here on belongs to the start.
        rig.sink.writes.clear();
        EXPECT_EQ(rig.player.StartMusic(c.module.data()), c.status);
        // The third case only has to be accepted; the checks below describe a refused start.
        if (c.status == MusicStartStatus::Playing) continue;
        // The tune was stopped and the three set-up registers written, no more.
        EXPECT_EQ(rig.Reg(0x01), 0x20);
        EXPECT_EQ(rig.Reg(0xBD), 0x00);
        EXPECT_EQ(rig.machine.TimerPeriodPit(), kStandardCount);
        EXPECT_FALSE(rig.Look().playing);
        // Taken after the start's own set-up writes; the 50 ticks that follow must add none.
        const std::size_t writes = rig.sink.writes.size();
        rig.RunTicks(50);
        EXPECT_EQ(rig.sink.writes.size(), writes) << "nothing plays";
    }
}

// Runs one minute of music and counts three things over the same stretch: calls of the driver's
// handler, interrupts passed on to the BIOS, and acknowledgements.
TEST(TickDriver, FiftyTicksASecondAndTheClockKeepsTime) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> tune = Tune();
    ASSERT_EQ(rig.player.StartMusic(tune.data()), MusicStartStatus::Playing);
    EXPECT_EQ(rig.Look().tickCount, kMusicCount);
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kMusicCount);
    rig.host.NextInterrupt();  // the first tick, one music period after the start
    // The counters are read right after an interrupt, so the minute starts on a period boundary.
    const std::uint64_t handlerBefore = rig.Look().handlerCalls;
    const std::uint64_t biosBefore = rig.machine.BiosTimerCalls();
    const std::uint32_t ticksBefore = rig.machine.BiosTickCount();
    const std::uint64_t eoiBefore = rig.machine.EndOfInterruptCount();
    rig.host.AdvanceSeconds(60.0);
    const std::uint64_t handlerCalls = rig.Look().handlerCalls - handlerBefore;
    // A BIOS period is 65536 / 23861, about 2.75 music periods, so in a minute some 3000 handler
    // calls pass on about 1092. The margin of 1 in both checks allows for the period cut off at
    // the end.
    const std::uint64_t biosCalls = rig.machine.BiosTimerCalls() - biosBefore;
    EXPECT_NEAR(static_cast<double>(handlerCalls), 60.0 * pc::kPitHz / kMusicCount, 1.0);
    // 18.2 a second on average, as the standard rate gives.
    EXPECT_NEAR(static_cast<double>(biosCalls), 60.0 * pc::kPitHz / kStandardCount, 1.0);
    // One step of the time of day for each call passed on, so the clock does not run fast although
    // the timer does.
    EXPECT_EQ(rig.machine.BiosTickCount() - ticksBefore, biosCalls);
    // Every interrupt is acknowledged once: by the driver or by the BIOS.
    EXPECT_EQ(rig.machine.EndOfInterruptCount() - eoiBefore, handlerCalls);
    // The extra 1 is the first tick, played before handlerBefore was read.
    EXPECT_EQ(rig.Look().ticksPlayed, rig.Look().handlerCalls - handlerBefore + 1);
}

// Switches from fast to slow and back by starting one tune over another, with no stop or removal
// between them, so each start has to set the timer for its own module.
TEST(TickDriver, SlowTimingAndBack) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> fast = SimpleModule(false);
    const std::vector<std::uint8_t> slow = SimpleModule(true);
    ASSERT_EQ(rig.player.StartMusic(fast.data()), MusicStartStatus::Playing);
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kMusicCount);
    ASSERT_EQ(rig.player.StartMusic(slow.data()), MusicStartStatus::Playing);
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kStandardCount);
    // Slow timing is the standard rate itself, so the driver no longer counts the timer as
    // changed.
    EXPECT_FALSE(rig.Look().timerReprogrammed);
    rig.RunTicks(3);  // the last interrupt at the old rate, then the new
    const std::uint64_t biosBefore = rig.machine.BiosTimerCalls();
    const std::uint64_t playedBefore = rig.Look().ticksPlayed;
    rig.RunTicks(20);
    EXPECT_EQ(rig.machine.BiosTimerCalls() - biosBefore, 20u) << "every slow tick is a standard tick";
    EXPECT_EQ(rig.Look().ticksPlayed - playedBefore, 20u);
    ASSERT_EQ(rig.player.StartMusic(fast.data()), MusicStartStatus::Playing);
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kMusicCount);
    EXPECT_EQ(rig.Look().tickSum, 0);
}

TEST(TickDriver, AfterTheLastChorusTheLoopStartsAgainAtTheVerse) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> tune = Tune();
    ASSERT_EQ(rig.player.StartMusic(tune.data()), MusicStartStatus::Playing);
    std::vector<int> patterns{rig.Look().position.pattern};
    // 64 lines of 7 ticks make 448 ticks a pattern. 22 patterns give 22 changes after the one
    // noted before the loop, hence the 23 numbers expected below.
    for (int tick = 0; tick < 64 * 7 * 22; ++tick) {
        rig.host.NextInterrupt();
        const int pattern = rig.Look().position.pattern;
        // Only changes are noted. This loses nothing, because no two neighbours in the tune's
        // order list are the same pattern.
        if (pattern != patterns.back()) patterns.push_back(pattern);
    }
    // The introduction once, then verse, chorus, interlude, bridge, breakdown,
    // solo and the last chorus (the chorus again, then its turnaround), and round again.
    const std::vector<int> expected{0, 1, 2, 3, 4, 8, 9, 5, 6, 10, 11, 3, 7, 1, 2, 3, 4, 8, 9, 5, 6, 10, 11};
    EXPECT_EQ(patterns, expected);
}

TEST(TickDriver, RestartingPlaysFromTheFirstEntryAgain) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> tune = Tune();
    rig.player.StartMusic(tune.data());
    // One whole pattern of 448 ticks and 30 more, which is four lines into the second. Order and
    // line are then both off zero, so the zeros below can come only from the restart.
    rig.RunTicks(64 * 7 + 30);
    ASSERT_EQ(rig.Look().position.pattern, 1);
    rig.player.StartMusic(tune.data());
    EXPECT_EQ(rig.Look().position.order, 0);
    EXPECT_EQ(rig.Look().position.line, 0);
    EXPECT_EQ(rig.Look().position.countdown, 0) << "the first tick plays line 0 at once";
}

// Stopping ends the sound but not the driver: the handler stays in at the music rate and must go
// on dividing the interrupts down for the BIOS.
TEST(TickDriver, StopSilencesAndLeavesTheHandlerAtFiftyHertz) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const std::vector<std::uint8_t> tune = Tune();
    rig.player.StartMusic(tune.data());
    rig.RunTicks(500);
    rig.player.StopMusic();
    // Bit 0x20 of registers 0xB0 to 0xB8 is the key-on bit of the nine voices.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(rig.Reg(0xB0 + c) & 0x20, 0) << "voice " << c << " still keyed on";
    // 0x3F is the greatest attenuation, so even a note still in its release is not heard. The four
    // registers belong to the two operators of the first voice and of the last.
    for (int op : {0x40, 0x43, 0x52, 0x55}) EXPECT_EQ(rig.Reg(op), 0x3F) << "level of operator register " << op;
    EXPECT_EQ(rig.machine.TimerPeriodPit(), kMusicCount);
    EXPECT_TRUE(rig.Look().installed);
    const std::size_t writes = rig.sink.writes.size();
    const std::uint64_t biosBefore = rig.machine.BiosTimerCalls();
    // Ten seconds bring about 500 interrupts, of which some 182 must reach the BIOS.
    rig.host.AdvanceSeconds(10.0);
    EXPECT_EQ(rig.sink.writes.size(), writes) << "the stopped tune writes nothing";
    EXPECT_NEAR(static_cast<double>(rig.machine.BiosTimerCalls() - biosBefore), 10.0 * pc::kPitHz / kStandardCount,
                1.0);
}

// A second install that saved the vector again would save the driver's own handler, and passing an
// interrupt on would then lead back to the driver instead of the BIOS.
TEST(TickDriver, InstallingTwiceChangesNothing) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    const pc::InterruptVector ours = rig.machine.GetTimerVector();
    const std::uint64_t nowPit = rig.machine.NowPit();
    rig.player.InstallMusicTimer();
    // Detection waits 80 ms on the machine's clock, so a clock that stands still shows that it did
    // not run again.
    EXPECT_EQ(rig.machine.NowPit(), nowPit) << "no second detection";
    EXPECT_EQ(rig.machine.GetTimerVector(), ours);
    // The saved vector is still the BIOS's, not our own handler.
    const std::uint64_t biosBefore = rig.machine.BiosTimerCalls();
    rig.RunTicks(3);
    EXPECT_EQ(rig.machine.BiosTimerCalls() - biosBefore, 3u);
}

// Kept outside the rig because the exit procedure is a plain function that gets a null context
// here. The test resets it for each status.
int previousExitRuns = 0;
void PreviousExit(pc::Machine&, void*) { ++previousExitRuns; }

TEST(TickDriver, TheExitHandlerRestoresTheTimerOnEveryEnd) {
    for (int status : {0, 255}) {
        MusicRig rig;
        previousExitRuns = 0;
        // Set before the install, so that the driver finds a handler already there and has to keep
        // it for the chain.
        rig.machine.SetExitProcedure(pc::ExitProcedure{&PreviousExit, nullptr});
        rig.player.InstallMusicTimer();
        const std::vector<std::uint8_t> tune = Tune();
        rig.player.StartMusic(tune.data());
        rig.RunTicks(100);
        try {
            // The host ends the program by throwing, so the checks stand after the catch, when the
            // exit chain has already run.
            rig.machine.EndProgram(status);
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.status, status);
        }
        EXPECT_EQ(rig.machine.GetTimerVector(), pc::Machine::BiosTimerVector());
        EXPECT_EQ(rig.machine.TimerPeriodPit(), kStandardCount);
        EXPECT_EQ(previousExitRuns, 1) << "the chain goes on to the handler before ours";
        for (int c = 0; c < 9; ++c) EXPECT_EQ(rig.Reg(0xB0 + c) & 0x20, 0);
        EXPECT_FALSE(rig.Look().installed);
    }
}

}  // namespace
}  // namespace musictest
