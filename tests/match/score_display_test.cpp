// The score line, the field drawings and the screen between rounds.
#include "tests/support/match_rig.h"

using namespace testing_match;
using match::RallyOutcome;

namespace {
// Marks the screen with dots so that a later check can tell a cell the code left alone from one it
// wrote as a space. Only the character bytes, at even offsets, are changed; the attributes stay as
// they were.
void Dots(MatchRig& rig) {
    for (int i = 0; i < pc::kCellBytes; i += 2) rig.machine.Cells()[i] = '.';
}
}  // namespace

TEST(ScoreLine, NamesColonsAndScoresInTheirColumnsAndColours) {
    MatchRig rig;
    Dots(rig);
    rig.m.state.leftName = "Lantern Keeper";
    rig.m.state.rightName = "Bob";
    rig.m.state.leftScore = 7;
    rig.m.state.rightScore = 12345;  // five digits fill columns 76 to 80
    rig.console.SetBackground(0);
    rig.m.DrawScoreLine();
    EXPECT_EQ(rig.At(1, 1, 14), "Lantern Keeper");
    EXPECT_EQ(rig.Attr(1, 1), 0x0F);
    EXPECT_EQ(rig.Char(20, 1), ':');
    EXPECT_EQ(rig.Attr(20, 1), 0x0F);
    // The dot after the 7 shows that the score is written without padding.
    EXPECT_EQ(rig.At(21, 1, 2), "7.");
    EXPECT_EQ(rig.Attr(21, 1), 0x07);
    EXPECT_EQ(rig.At(55, 1, 3), "Bob");
    EXPECT_EQ(rig.Attr(55, 1), 0x0F);
    EXPECT_EQ(rig.Char(75, 1), ':');
    EXPECT_EQ(rig.At(76, 1, 5), "12345");
    EXPECT_EQ(rig.Attr(80, 1), 0x07);
    EXPECT_EQ(rig.Char(1, 2), '.') << "nothing spilled onto row 2";
}

TEST(ScoreLine, EmptyNamesLeaveOnlyTheColonsAndScores) {
    MatchRig rig;
    Dots(rig);
    rig.m.DrawScoreLine();
    EXPECT_EQ(rig.Char(1, 1), '.');
    EXPECT_EQ(rig.At(20, 1, 2), ":0");
    EXPECT_EQ(rig.Char(55, 1), '.');
    EXPECT_EQ(rig.At(75, 1, 2), ":0");
}

TEST(Field, DrawFieldClearsToBlackDrawsPaddlesScoreAndWallsWithoutTheBallAndFadesIn) {
    MatchRig rig;
    rig.fader.FadeOut();
    rig.m.config.wallColour = 4;
    rig.m.config.paddle1Colour = 12;
    rig.m.config.paddle2Colour = 10;
    rig.m.state.leftName = "Nitrile";
    rig.Ball(10, 10, 1, 1);
    rig.console.SetBackground(7);
    rig.m.DrawField();
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_EQ(rig.Char(10, 10), ' ');
    EXPECT_EQ(rig.Attr(10, 10) >> 4, 0);
    EXPECT_EQ(rig.Attr(2, 12), 0x0C);
    // Row 15 is the last of the right paddle's rows 12 to 15.
    EXPECT_EQ(rig.Attr(79, 15), 0x0A);
    EXPECT_EQ(rig.At(1, 1, 7), "Nitrile");
    EXPECT_EQ(rig.Char(2, 2), 223);
    EXPECT_EQ(rig.Attr(79, 24), 0x04);
    EXPECT_EQ(rig.Char(80, 2), ' ');
}

TEST(Field, RedrawFieldShowsTheBallAtItsCellInThePreviousScreensColours) {
    MatchRig rig;
    rig.fader.FadeOut();
    rig.m.config.ballColour = 14;
    rig.Ball(33, 7, 1, 1);
    // White on black yields the attribute 0x0F that the ball takes on below; drawing it in the
    // configured colour 14 would give 0x0E.
    rig.console.SetForeground(15);
    rig.console.SetBackground(0);
    rig.console.ClearScreen();
    rig.m.RedrawField();
    EXPECT_EQ(rig.Char(33, 7), 254);
    EXPECT_EQ(rig.Attr(33, 7), 0x0F) << "not in the ball colour";
    EXPECT_EQ(rig.Char(2, 12), 219);
    EXPECT_EQ(rig.Char(40, 24), 220);
    EXPECT_TRUE(Lit(rig.machine));
}

TEST(ResultBackdrop, FadesOutAndLeavesWhiteOnLightGreyForTheTexts) {
    MatchRig rig;
    rig.m.ShowResultBackdrop();
    EXPECT_FALSE(Lit(rig.machine));
    // Background 7 and foreground 15 make 0x7F, the attribute in which the round texts are
    // expected later.
    EXPECT_EQ(rig.console.Attribute(), 0x7F);
    EXPECT_TRUE(ShowsPicture(rig.machine.Cells(), match::kResultBackdrop, [](int, int) { return false; }));
}

// With one player the left side is the computer, and the result fits on row 6 alone. With two
// players the winner's name goes on row 5 and the text on row 6, so nameColumn is 0 only in the
// first kind.
struct AnnounceCase {
    bool onePlayer;
    RallyOutcome winner;
    int nameColumn;  // 0: no name line
    const char* name;
    int textColumn;
    const char* text;
};

void PrintTo(const AnnounceCase& c, std::ostream* os) {
    *os << (c.onePlayer ? "onePlayer_" : "twoPlayers_")
        << (c.winner == RallyOutcome::RightWins ? "rightWins" : "leftWins");
}

class Announce : public ::testing::TestWithParam<AnnounceCase> {};

TEST_P(Announce, NamesTheRoundsWinnerAndTheNextRoundThenPausesWithoutAKey) {
    const AnnounceCase& c = GetParam();
    MatchRig rig(c.onePlayer);
    rig.m.config.frameDelay = 150;
    rig.m.state.leftName = "Ann";
    rig.m.state.rightName = "Bob";
    rig.m.state.roundsPlayed = 1;
    rig.m.ShowResultBackdrop();
    rig.Key('x');
    // The clock is read after the backdrop's own fade-out, so only the announcement is timed.
    const std::uint64_t t0 = rig.host.NowUs();
    rig.m.AnnounceNextRound(c.winner);
    // Fade in, 75 frames' worth of pause, fade out.
    EXPECT_EQ(rig.host.NowUs() - t0, (1280 + 150 * 75 + 1280) * 1000ull);
    EXPECT_EQ(rig.machine.QueuedKeyCount(), 1u) << "no key is read";
    if (c.nameColumn) {
        EXPECT_EQ(rig.At(c.nameColumn, 5, 3), c.name);
        EXPECT_EQ(rig.Attr(c.nameColumn, 5), 0x7F);
    }
    const std::string text = c.text;
    const int len = static_cast<int>(text.size());
    EXPECT_EQ(rig.At(c.textColumn, 6, len), text);
    const std::uint8_t* picture = screen::ScreenImage(match::kResultBackdrop) + 6;
    // Column textColumn + len is the first cell past the text and must still hold the picture's
    // character. For "You Win This Round!", 19 characters from column 10, that is column 29. An
    // exclamation mark added to the left player's line would be caught here.
    EXPECT_EQ(rig.Char(c.textColumn + len, 6), picture[2 * (80 * 5 + c.textColumn + len - 1)]) << "nothing after it";
    EXPECT_EQ(rig.Attr(c.textColumn, 6), 0x7F);
    // One round has been played, and the announcement names the one after it.
    EXPECT_EQ(rig.At(9, 8, 19), "Prepare For Round 2");
    EXPECT_FALSE(Lit(rig.machine));
}

INSTANTIATE_TEST_SUITE_P(
    Winners, Announce,
    ::testing::Values(AnnounceCase{true, RallyOutcome::RightWins, 0, "", 10, "You Win This Round!"},
                      AnnounceCase{true, RallyOutcome::LeftWins, 0, "", 5, "The Computer Wins This Round!"},
                      AnnounceCase{false, RallyOutcome::RightWins, 11, "Bob", 11, "Wins This Round!"},
                      // The left player's line has no exclamation mark.
                      AnnounceCase{false, RallyOutcome::LeftWins, 11, "Ann", 11, "Wins This Round"}));
