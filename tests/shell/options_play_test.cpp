// Whole games after the options and colour screens: what was changed there is
// what the matches play with.
#include <gtest/gtest.h>

#include <set>

#include "pc/keys.h"
#include "shell/shell.h"
#include "tests/shell/options_rig.h"
#include "tests/support/screen_player.h"

using shell_test::OptionsRig;
using testing_match::ScreenPlayer;
using testing_match::Steer;

namespace {

// The top row of a paddle, or 0.
int PaddleTop(const host::HeadlessHost& host, int column) {
    for (int row = 3; row <= 23; ++row)
        if (host.CharAt(column, row) == 219) return row;
    return 0;
}

// What a match showed, frame by frame.
struct FieldWatch {
    std::set<int> leftTops, rightTops;
    std::set<std::uint8_t> leftColours, rightColours, wallColours, ballColours;
    bool shotSeen = false;

    void Look(const host::HeadlessHost& host) {
        if (const int top = PaddleTop(host, 2)) {
            leftTops.insert(top);
            leftColours.insert(host.AttributeAt(2, top));
        }
        if (const int top = PaddleTop(host, 79)) {
            rightTops.insert(top);
            rightColours.insert(host.AttributeAt(79, top));
        }
        for (int column = 2; column <= 79; ++column) {
            wallColours.insert(host.AttributeAt(column, 2));
            wallColours.insert(host.AttributeAt(column, 24));
        }
        for (int row = 3; row <= 23; ++row)
            for (int column = 3; column <= 78; ++column) {
                if (host.CharAt(column, row) == 254) ballColours.insert(host.AttributeAt(column, row));
                if (host.CharAt(column, row) == 248) shotSeen = true;
            }
    }
};

TEST(OptionsThenPlay, TheMatchesPlayWithThePlayersSpeedRoundsKeysAndColoursChosen) {
    OptionsRig rig;
    ScreenPlayer player(rig.host);                          // takes over the prompts, the names and the rallies
    rig.Keys("Down Enter");                                 // "options"
    rig.Keys("Enter");                                      // two players
    rig.Keys("Down Enter Left Left Left Left Left Enter");  // speed 15 -> 10
    // The prompt's colours 2, 3, 14 -> 4, 5, 12.
    rig.Keys("Down Enter");
    rig.Text("qirm");
    rig.Keys("Enter");
    rig.Keys("Enter Right Right Enter Down Enter Right Right Enter Down Enter Left Left Enter Down Down Enter");
    // The field's colours: paddles 9, 9 -> 10, 8, ball 14 -> 13, wall 1 -> 2.
    rig.Keys("Down Down Enter");
    rig.Text("zebt");
    rig.Keys("Enter");
    rig.Keys("Enter Right Enter Down Enter Left Enter Down Enter Left Enter Down Enter Right Enter Down Enter");
    rig.Keys("Down Down Enter");  // rounds: 2
    rig.Text("2");
    rig.Keys("Enter");
    // Keys: player 1 w, s, x; player 2 the Up arrow, k, the Down arrow.
    rig.Keys("Down Enter");
    rig.Keys("Enter w Down Enter s Down Enter x");
    rig.Keys("Right Enter Down Up Enter k Up Enter Up Right Enter");
    rig.Keys("Down Enter");  // "back"
    rig.Keys("Up Enter");    // "play"
    player.names = {"Ann", "Bob"};
    player.leftKeys = {'w', 's', 'x'};
    player.rightKeys = {pc::scan::kUp, 'k', pc::scan::kDown};
    player.leftSteer = [](int) { return Steer::Lose; };
    player.rightSteer = [](int) { return Steer::Win; };
    FieldWatch field;
    player.onFrame = [&](int, int frame) {
        if (frame > 1) field.Look(rig.host);
    };
    rig.Run();  // the match, then the main menu waits
    const auto& s = rig.shell.Settings();
    ASSERT_FALSE(s.onePlayer);
    ASSERT_EQ(s.speed, 10);
    ASSERT_EQ(s.rounds, 2);
    ASSERT_EQ((std::array<int, 7>{s.colour1, s.colour2, s.colour3, s.paddle1Colour, s.paddle2Colour, s.ballColour,
                                  s.wallColour}),
              (std::array<int, 7>{4, 5, 12, 10, 8, 13, 2}));
    ASSERT_EQ(s.keys.p2Up, pc::scan::kUp);
    ASSERT_EQ(s.keys.p2Down, pc::scan::kDown);

    EXPECT_EQ(player.log.at(1), "name:Enter Player ONEs Name");
    EXPECT_EQ(player.rallies, 2);
    ASSERT_FALSE(player.rallyWaitsUs.empty());
    for (const auto w : player.rallyWaitsUs) ASSERT_EQ(w, 100000u);
    EXPECT_GT(field.leftTops.size(), 2u) << "player 1's new keys move the left paddle";
    EXPECT_GT(field.rightTops.size(), 2u) << "player 2's new keys move the right paddle";
    EXPECT_EQ(field.leftColours, std::set<std::uint8_t>{0x0A});
    EXPECT_EQ(field.rightColours, std::set<std::uint8_t>{0x08});
    EXPECT_EQ(field.wallColours, std::set<std::uint8_t>{0x02});
    EXPECT_EQ(field.ballColours, std::set<std::uint8_t>{0x0D});
    EXPECT_EQ(rig.shell.Menu().cursor, shell::kPlay);

    // One player again: the opponent's prompt comes in the new colours, and the
    // right paddle still answers player 2's keys.
    std::vector<std::uint8_t> promptStarts;
    player.onPrompt = [&](const pc::CellMemory& cells) { promptStarts.push_back(cells[2 * (80 * 24 + 29) + 1]); };
    player.names = {"Cy"};
    player.rallies = 0;
    field = FieldWatch{};
    player.rightSteer = [](int) { return Steer::Lose; };  // the computer wins, and the ladder ends there
    rig.Keys("Down Enter Enter Up Enter Up Enter");       // options, one player, back, play
    rig.Catch([&] {
        while (!rig.shell.MainMenuPass()) {
        }
    });
    ASSERT_TRUE(rig.shell.Settings().onePlayer);
    ASSERT_FALSE(promptStarts.empty());
    EXPECT_EQ(promptStarts[0], 0x04) << "the band's first cell in colour1";
    EXPECT_EQ(player.rallies, 2);
    EXPECT_GT(field.rightTops.size(), 2u);
    EXPECT_EQ(field.rightColours, std::set<std::uint8_t>{0x08});
}

TEST(OptionsThenPlay, FourEightyTwoThenPlayFiresShotsWithTheSpaceBar) {
    OptionsRig rig;
    ScreenPlayer player(rig.host);
    rig.Keys("Down Enter Down Down Enter");
    rig.Text("482");
    rig.Keys("Enter Down Down Enter");  // "back"
    rig.Keys("Up Enter");               // "play"
    player.names = {"Di"};
    player.escAtFrame = 40;  // then quit
    FieldWatch field;
    player.onFrame = [&](int rally, int frame) {
        if (rally == 0 && frame == 5) rig.machine.PushKey(host::CharKey(' '));
        if (frame > 5) field.Look(rig.host);
    };
    rig.Run();
    EXPECT_TRUE(rig.shell.Settings().deathMatch);
    EXPECT_TRUE(field.shotSeen);
    EXPECT_EQ(player.log.back(), "dialog");
}

}  // namespace
