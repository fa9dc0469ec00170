// "play" on the main menu, through the whole program: the shell hands its
// settings to a match and gets its main menu back afterwards.
#include "shell/shell.h"
#include "tests/support/screen_player.h"

using namespace testing_match;

namespace {

struct ProgramRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    shell::Shell shell{machine};
    ScreenPlayer player{host};
};

}  // namespace

TEST(PlayFromTheMenu, AWholeMatchRunsAndTheMainMenuComesBackLitWithTheCursorOnPlay) {
    ProgramRig rig;
    rig.player.names = {"Ann"};
    rig.player.rightSteer = [](int) { return Steer::Lose; };
    rig.host.Type(host::CharKey(pc::chr::kEnter));                                   // at the main menu: "play"
    EXPECT_THROW(rig.shell.RunProgram(), host::ScriptExhausted);                     // waiting at the main menu again
    std::vector<std::string> log(rig.player.log.begin() + 1, rig.player.log.end());  // after the title's prompt
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "name:Enter Your Name");
    EXPECT_EQ(log[1], "prompt:Your opponent is:");
    EXPECT_EQ(log[2], "rally:Sir Lumpy Kettle|Ann|0|0");
    EXPECT_EQ(log.back(), "result:The Computer Wins!|Would you like to play again?");
    EXPECT_EQ(rig.player.rallies, 3) << "the default three rounds";
    // frameDelay from the default speed 15.
    ASSERT_FALSE(rig.player.rallyWaitsUs.empty());
    for (const auto w : rig.player.rallyWaitsUs) ASSERT_EQ(w, 150000u);
    EXPECT_EQ(rig.shell.Menu().cursor, shell::kPlay);
    EXPECT_FALSE(rig.shell.State().fadeInPending);
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_NE(Text(rig.host, 8, 6, 18), "The Computer Wins!");
}

TEST(PlayFromTheMenu, TheMatchTakesTheSettingsAsTheyAreAndChangesNoneOfThem) {
    ProgramRig rig;
    rig.shell.StartUp();
    auto& settings = rig.shell.Settings();
    settings.speed = 1;  // 10 ms frames
    settings.rounds = 1;
    settings.onePlayer = false;
    settings.keys.p1Up = 'w';
    const shell::GameSettings before = settings;
    rig.player.names = {"Ann", "Bob"};
    rig.player.escAtFrame = 20;
    rig.host.Type(host::CharKey(pc::chr::kEnter));
    EXPECT_FALSE(rig.shell.MainMenuPass());
    ASSERT_GE(rig.player.log.size(), 2u);
    EXPECT_EQ(rig.player.log[1], "name:Enter Player ONEs Name") << "after the title's prompt";
    EXPECT_EQ(rig.player.log.back(), "dialog");
    ASSERT_FALSE(rig.player.rallyWaitsUs.empty());
    for (const auto w : rig.player.rallyWaitsUs) ASSERT_EQ(w, 10000u);
    EXPECT_EQ(settings.errorThreshold, before.errorThreshold);
    EXPECT_EQ(settings.rounds, 1);
    EXPECT_EQ(settings.keys.p1Up, 'w');
    EXPECT_FALSE(settings.onePlayer);
    // Back at the shell: faded out, and the next pass fades the menu in.
    EXPECT_TRUE(rig.shell.State().fadeInPending);
    EXPECT_FALSE(Lit(rig.machine));
    EXPECT_EQ(rig.shell.Menu().cursor, shell::kPlay);
}
