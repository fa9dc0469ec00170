// The AdLib card's timers and status, on the machine's own time.
#include <gtest/gtest.h>

#include "music_test_support.h"

namespace musictest {
namespace {

struct TimerStep {
    // The sign alone decides between the two meanings, so 0 would already count as a register
    // number.
    int index;  // register written, or -1 for "let time pass"
    int value;  // the value, or the microseconds to wait
};

struct TimerCase {
    const char* name;
    std::vector<TimerStep> steps;
    std::uint8_t status;  // the top three status bits afterwards
};

TEST(AdlibCard, TimerFlagsFollowTheMachinesClock) {
    // Timer 1 overflows after (256 - value) counts of 80 us: 0xFF gives 80 us, 0x00 gives 256 * 80
    // = 20480 us. In register 4, bits 0 and 1 start the timers, 0x40 masks timer 1, 0x20 masks
    // timer 2 and 0x80 clears the flags. In the status, 0x40 and 0x20 are the timers' flags and
    // 0x80 goes up with either, hence 0xC0, 0xA0 and 0xE0.
    const TimerCase cases[] = {
        {"after a reset no flag is up", {{4, 0x60}, {4, 0x80}}, 0x00},
        {"timer 1 one count short of its overflow", {{4, 0x80}, {2, 0xFF}, {4, 0x21}, {-1, 79}}, 0x00},
        {"timer 1 overflows after 80 us", {{4, 0x80}, {2, 0xFF}, {4, 0x21}, {-1, 81}}, 0xC0},
        {"timer 1 from 0 takes 256 counts", {{4, 0x80}, {2, 0x00}, {4, 0x21}, {-1, 20470}}, 0x00},
        {"timer 1 from 0 after 20.48 ms", {{4, 0x80}, {2, 0x00}, {4, 0x21}, {-1, 20490}}, 0xC0},
        {"timer 2 counts 320 us", {{4, 0x80}, {3, 0xFF}, {4, 0x42}, {-1, 319}}, 0x00},
        {"timer 2 overflows", {{4, 0x80}, {3, 0xFF}, {4, 0x42}, {-1, 321}}, 0xA0},
        {"a masked timer raises no flag", {{4, 0x80}, {2, 0xFF}, {4, 0x41}, {-1, 1000}}, 0x00},
        {"masking takes a raised flag down", {{2, 0xFF}, {4, 0x01}, {-1, 100}, {4, 0x41}}, 0x00},
        {"reset clears the flags but the timer runs on", {{2, 0xFF}, {4, 0x01}, {-1, 100}, {4, 0x80}, {-1, 100}}, 0xC0},
        {"reset alone", {{2, 0xFF}, {4, 0x01}, {-1, 100}, {4, 0x80}}, 0x00},
        {"a stopped timer does not overflow", {{2, 0xFF}, {4, 0x01}, {4, 0x00}, {-1, 1000}}, 0x00},
        {"both timers", {{2, 0xFF}, {3, 0xFF}, {4, 0x03}, {-1, 400}}, 0xE0},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps timers and flags from leaking into the next one.
        MusicRig rig;
        for (const TimerStep& step : c.steps) {
            if (step.index < 0) {
                rig.host.AdvancePit(pc::Machine::MicrosecondsToPit(static_cast<std::uint64_t>(step.value)));
            } else {
                rig.machine.Out(pc::kAdlibIndexPort, static_cast<std::uint8_t>(step.index));
                rig.machine.Out(pc::kAdlibDataPort, static_cast<std::uint8_t>(step.value));
            }
        }
        // The status is read at the index port; the mask drops the five low bits, which the cases
        // make no claim about.
        EXPECT_EQ(rig.machine.In(pc::kAdlibIndexPort) & 0xE0, c.status);
    }
}

TEST(AdlibCard, EveryRegisterWriteReachesTheSinkWithItsTime) {
    MusicRig rig;
    rig.host.AdvancePit(12345);
    rig.machine.Out(pc::kAdlibIndexPort, 0xA0);
    rig.machine.Out(pc::kAdlibDataPort, 0x41);
    rig.machine.Out(pc::kAdlibIndexPort, 0x04);
    rig.machine.Out(pc::kAdlibDataPort, 0x80);
    // Four port writes make two register writes, as selecting an index is not one. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(rig.sink.writes.size(), 2u);
    EXPECT_EQ(rig.sink.writes[0].index, 0xA0);
    EXPECT_EQ(rig.sink.writes[0].value, 0x41);
    EXPECT_EQ(rig.sink.writes[0].timePit, 12345u);
    EXPECT_EQ(rig.sink.writes[1].index, 0x04);
    EXPECT_EQ(rig.Reg(0xA0), 0x41);
}

TEST(AdlibCard, WithoutTheCardThePortsReadFF) {
    MusicRig rig;
    // Detaching must silence both directions: reads give 0xFF and writes no longer reach the sink.
    rig.card.Detach();
    EXPECT_EQ(rig.machine.In(pc::kAdlibIndexPort), 0xFF);
    rig.machine.Out(pc::kAdlibIndexPort, 0xA0);
    rig.machine.Out(pc::kAdlibDataPort, 0x41);
    EXPECT_TRUE(rig.sink.writes.empty());
}

}  // namespace
}  // namespace musictest
