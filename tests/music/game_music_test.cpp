// The music in the whole game, on virtual time: silent through the title,
// playing from the moment the main menu has faded in, on through the other
// screens without a break, silent after quit, and the timer given back.
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "music_test_support.h"
#include "shell/shell.h"

namespace musictest {
namespace {

constexpr std::uint64_t kSecondUs = 1000000;

struct GameRun {
    std::vector<OplWriteRecord> writes;
    std::vector<host::PaletteLevelChange> palette;
    std::optional<int> status;
    bool timerRestored = false;
    bool keysOff = false;
};

// Title key at 2 s; at the menu Down three times and Enter (credits) at 12 s,
// a key at 20 s to leave them, then Down and Enter (quit) at 26 s.
GameRun PlayWithCard(bool cardPresent) {
    GameRun run;
    pc::Machine machine;
    RecordingSink sink;
    pc::AdlibCard card(machine, &sink);
    if (cardPresent) card.Attach();
    host::HeadlessHost headless(machine);
    const pc::KeyEvent down{0, 80}, enter{13, 28}, space{32, 57};
    headless.TypeAt(2 * kSecondUs, space);
    for (const pc::KeyEvent key : {down, down, down, enter}) headless.TypeAt(12 * kSecondUs, key);
    headless.TypeAt(20 * kSecondUs, space);
    for (const pc::KeyEvent key : {down, enter}) headless.TypeAt(26 * kSecondUs, key);
    {
        shell::Shell game(machine);
        try {
            game.RunProgram();
        } catch (const host::ProgramEnded& ended) {
            run.status = ended.status;
        } catch (const host::ScriptExhausted&) {
        }
    }
    run.writes = sink.writes;
    run.palette = headless.PaletteLog();
    run.timerRestored =
        machine.GetTimerVector() == pc::Machine::BiosTimerVector() && machine.TimerPeriodPit() == 65536u;
    run.keysOff = true;
    for (int c = 0; c < 9; ++c)
        run.keysOff = run.keysOff && (card.Register(static_cast<std::uint8_t>(0xB0 + c)) & 0x20) == 0;
    return run;
}

std::uint64_t Us(std::uint64_t pit) { return pc::Machine::PitToMicroseconds(pit); }

TEST(GameMusic, PlaysFromTheMainMenuToTheQuit) {
    const GameRun run = PlayWithCard(true);
    ASSERT_EQ(run.status, 0);
    // Fade-ins end with the palette back at full level: the title's, then the
    // main menu's, and only then may the card be touched.
    std::vector<std::uint64_t> fadedInUs;
    for (std::size_t i = 1; i < run.palette.size(); ++i) {
        if (run.palette[i].level == 63 && run.palette[i - 1].level < 63) fadedInUs.push_back(run.palette[i].atUs);
    }
    ASSERT_GE(fadedInUs.size(), 2u);
    const std::uint64_t menuLitUs = fadedInUs[1];
    ASSERT_FALSE(run.writes.empty());
    EXPECT_GE(run.writes.front().timePit, pc::Machine::MicrosecondsToPit(menuLitUs))
        << "the card was touched before the menu was up";

    std::vector<std::uint64_t> keyOnUs;
    std::array<std::uint8_t, 9> b0{};
    for (const OplWriteRecord& write : run.writes) {
        if ((write.index & 0xF0) != 0xB0 || (write.index & 0x0F) > 8) continue;
        if (!(b0[write.index & 0x0F] & 0x20) && (write.value & 0x20)) keyOnUs.push_back(Us(write.timePit));
        b0[write.index & 0x0F] = write.value;
    }
    ASSERT_FALSE(keyOnUs.empty());
    // The chip test takes 80 ms, and the first music tick comes one music
    // period (20 ms) after the start.
    EXPECT_LT(keyOnUs.front() - menuLitUs, 200000u) << "the tune starts as the menu is up";
    // No half-second without a new note, through the menu, the fades and the
    // credits, until the quit.
    for (std::size_t i = 1; i < keyOnUs.size(); ++i) {
        EXPECT_LT(keyOnUs[i] - keyOnUs[i - 1], kSecondUs / 2) << "a break in the music at " << keyOnUs[i - 1] << " us";
    }
    EXPECT_GT(keyOnUs.back(), 26 * kSecondUs) << "the tune plays on into the quit's fade-out";
    EXPECT_TRUE(run.keysOff);
    EXPECT_TRUE(run.timerRestored);
}

TEST(GameMusic, WithoutACardTheGameRunsTheSameInSilence) {
    const GameRun withCard = PlayWithCard(true);
    const GameRun without = PlayWithCard(false);
    EXPECT_TRUE(without.writes.empty());
    EXPECT_EQ(without.status, 0);
    EXPECT_TRUE(without.timerRestored);
    ASSERT_EQ(without.palette.size(), withCard.palette.size());
    for (std::size_t i = 0; i < without.palette.size(); ++i) {
        // The chip's test waits its 80 ms either way: every screen comes at
        // the same moment.
        EXPECT_EQ(without.palette[i].level, withCard.palette[i].level);
        EXPECT_EQ(without.palette[i].atUs, withCard.palette[i].atUs) << "palette change " << i;
    }
}

}  // namespace
}  // namespace musictest
