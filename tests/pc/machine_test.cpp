/*
 * Checks the emulated PC by itself, mostly through the I/O ports and vectors a program would use:
 * the palette registers, the timer, the exit chain and the random seed. Time moves only when a
 * test calls AdvanceTo, in units of the timer chip's input clock, so interrupts can be counted
 * exactly. Each test builds its own machine, but handlers without captures can reach only static
 * variables, which the tests clear before use.
 */
#include "pc/machine.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"

TEST(Machine, DacPowersOnWithTheTextPalette) {
    pc::Machine machine;
    // Components have six bits, 0 to 63. Colour 6 breaks the pattern with 21 instead of 42 for
    // green, which makes it brown and not dark yellow.
    const pc::Rgb6 expected[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
                                   {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                   {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(machine.Dac().TextColour(colour), expected[colour]) << colour;
}

TEST(Machine, DacPortsReadAndWriteThreeComponentsPerEntry) {
    pc::Machine machine;
    // Port 0x3C8 sets the entry for writing and 0x3C7 the one for reading. After three accesses to
    // 0x3C9 the index moves on by itself, so six writes fill entries 200 and 201.
    machine.Out(0x3C8, 200);
    for (const int v : {1, 2, 3, 4, 5, 0x7F}) machine.Out(0x3C9, static_cast<std::uint8_t>(v));
    EXPECT_EQ(machine.Dac().Entry(200), (pc::Rgb6{1, 2, 3}));
    EXPECT_EQ(machine.Dac().Entry(201), (pc::Rgb6{4, 5, 0x3F}));  // six bits kept
    machine.Out(0x3C7, 201);
    EXPECT_EQ(machine.In(0x3C9), 4);
    EXPECT_EQ(machine.In(0x3C9), 5);
    EXPECT_EQ(machine.In(0x3C9), 0x3F);
    EXPECT_EQ(machine.In(0x3C9), machine.Dac().Entry(202).red);  // on to the next entry
}

TEST(Machine, UnclaimedPortsReadFF) {
    pc::Machine machine;
    // 0x388 is the AdLib card's port, and this machine has no card attached.
    EXPECT_EQ(machine.In(0x388), 0xFF);
    EXPECT_EQ(machine.In(0x201), 0xFF);
}

TEST(Machine, DefaultTimerKeepsTheTimeOfDayAt18Point2Hz) {
    pc::Machine machine;
    machine.AdvanceTo(pc::kPitHz * 60);  // one minute
    // The division rounds down because a period still running has not yet fired: one minute gives
    // 1092 whole periods.
    EXPECT_EQ(machine.BiosTickCount(), pc::kPitHz * 60 / 65536);
    EXPECT_EQ(machine.EndOfInterruptCount(), machine.BiosTickCount());
}

TEST(Machine, TimerRateFollowsThePitCountAndRearmsFromItsDeadline) {
    pc::Machine machine;
    static int calls;
    calls = 0;
    machine.SetTimerVector(pc::InterruptVector{[](pc::Machine&, void*) { ++calls; }, nullptr});
    // The command announces a count sent low byte first: 23861 is 93 x 256 + 53, so 53 goes out
    // and then 93.
    machine.Out(0x43, 0x36);
    machine.Out(0x40, 23861 & 0xFF);
    machine.Out(0x40, 23861 >> 8);
    // The counter restarts on the new count at once: every 23861 from now.
    machine.AdvanceTo(23861 * 100 - 1);
    // The hundredth interrupt is due exactly at 23861 x 100, so one unit earlier only 99 have
    // come.
    EXPECT_EQ(calls, 99);
    machine.AdvanceTo(23861 * 100);
    EXPECT_EQ(calls, 100);
    // Stepping time in odd slices fires the same interrupts at the same times.
    for (std::uint64_t t = 23861 * 100; t < 23861 * 200; t += 777) machine.AdvanceTo(t);
    machine.AdvanceTo(23861 * 200);
    EXPECT_EQ(calls, 200);
    // Mid-period, a new count still starts from the moment it is written.
    machine.AdvanceTo(23861 * 200 + 5000);
    machine.Out(0x43, 0x36);
    machine.Out(0x40, 1000 & 0xFF);
    machine.Out(0x40, 1000 >> 8);
    EXPECT_EQ(machine.NextTimerInterruptPit(), 23861u * 200 + 5000 + 1000);
    machine.Out(0x43, 0x36);
    // A count of 0 stands for 65536, which does not fit in the two bytes.
    machine.Out(0x40, 0);
    machine.Out(0x40, 0);
    EXPECT_EQ(machine.TimerPeriodPit(), 65536u);
}

TEST(Machine, EndProgramRunsTheExitChainInTurn) {
    pc::Machine machine;
    // The host is what turns the end of the program into the exception caught below.
    host::HeadlessHost host(machine);
    static std::string order;
    order.clear();
    static pc::ExitProcedure first{[](pc::Machine&, void*) { order += "first "; }, nullptr};
    machine.SetExitProcedure(first);
    // A second handler that puts the first one back when it runs.
    machine.SetExitProcedure(pc::ExitProcedure{[](pc::Machine& m, void*) {
                                                   order += "second ";
                                                   m.SetExitProcedure(first);
                                               },
                                               nullptr});
    try {
        machine.EndProgram(7);
    } catch (const host::ProgramEnded& end) {
        EXPECT_EQ(end.status, 7);
    }
    EXPECT_EQ(order, "second first ");
}

TEST(Machine, SeedRandomFollowsTheTimeOfDay) {
    pc::Machine a, b;
    a.SetBiosTickCount(1000);
    b.SetBiosTickCount(5000);
    a.SeedRandom();
    b.SeedRandom();
    // Different times must give different seeds, and the third machine shows that the same time
    // gives the same seed again.
    EXPECT_NE(a.RandomSeed(), b.RandomSeed());
    pc::Machine c;
    c.SetBiosTickCount(1000);
    c.SeedRandom();
    EXPECT_EQ(a.RandomSeed(), c.RandomSeed());
}
