// The computer's steering of the left paddle and its rolls.
#include <cmath>

#include "match/opponent_roster.h"
#include "tests/support/match_rig.h"

using namespace testing_match;

// Checks how the computer steers the left paddle and when the roll that decides its mistakes is
// drawn. The smaller tests set rally fields by hand, then call SteerComputer directly or run
// single frames with RallyFrame. The roll is compared with the opponent's threshold to give
// errorMode, and errorMode decides whether the paddle follows the ball or flees it. The last test
// plays whole rallies and compares the measured share of misplays with the one the threshold
// predicts.
struct ModeCase {
    int threshold, roll;
    bool errorMode;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "threshold" << c.threshold << "_roll" << c.roll << (c.errorMode ? "_errs" : "_plays");
}

class ComputerMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ComputerMode, ErrorModeHoldsExactlyForRollsUpToTheThreshold) {
    const ModeCase& c = GetParam();
    MatchRig rig;
    rig.m.config.errorThreshold = static_cast<std::int16_t>(c.threshold);
    rig.m.rally.errorRoll = static_cast<std::int16_t>(c.roll);
    // Starting from the opposite of the expected value makes the check fail if steering leaves the
    // flag alone.
    rig.m.rally.errorMode = !c.errorMode;  // evaluated afresh every frame
    rig.m.SteerComputer();
    EXPECT_EQ(rig.m.rally.errorMode, c.errorMode);
}

// The threshold itself still errs: at 65 a roll of 65 errs and 66 plays, and at 2 the edge lies
// between 2 and 3.
INSTANTIATE_TEST_SUITE_P(Rolls, ComputerMode,
                         ::testing::Values(ModeCase{65, 0, true}, ModeCase{65, 65, true}, ModeCase{65, 66, false},
                                           ModeCase{65, 99, false}, ModeCase{2, 2, true}, ModeCase{2, 3, false},
                                           ModeCase{10, 99, false}));

struct SteerCase {
    bool errorMode;
    int leftTop, ballY;
    int leftDir;
};

void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << (c.errorMode ? "fleeing" : "following") << "_top" << c.leftTop << "_ball" << c.ballY
        << (c.leftDir < 0 ? "_up" : "_down");
}

class ComputerSteer : public ::testing::TestWithParam<SteerCase> {};

TEST_P(ComputerSteer, FollowsTheBallOrFleesItAndNeverStandsStill) {
    const SteerCase& c = GetParam();
    MatchRig rig;
    // The mode can't be set directly, because SteerComputer recomputes it from the roll. 0 and 99
    // are the ends of the roll's range.
    rig.m.rally.errorRoll = c.errorMode ? 0 : 99;
    rig.m.rally.leftTop = static_cast<std::int16_t>(c.leftTop);
    rig.m.rally.ballY = static_cast<std::int16_t>(c.ballY);
    rig.m.SteerComputer();
    EXPECT_EQ(rig.m.rally.leftDir, c.leftDir);
}

// With the top at 10, row 11 still sends a following paddle up and row 12 sends it down, so no row
// gives direction 0. Fleeing keeps the same edge and swaps the signs.
INSTANTIATE_TEST_SUITE_P(Rows, ComputerSteer,
                         ::testing::Values(
                             // Following: level with the second or third cell (rows 11 and 12).
                             SteerCase{false, 10, 3, -1}, SteerCase{false, 10, 11, -1}, SteerCase{false, 10, 12, 1},
                             SteerCase{false, 10, 23, 1},
                             // Fleeing: the other way.
                             SteerCase{true, 10, 3, 1}, SteerCase{true, 10, 11, 1}, SteerCase{true, 10, 12, -1},
                             SteerCase{true, 10, 23, -1}));

TEST(Computer, TheFirstApproachOfEveryRallyIsPlayedCorrectlyWhateverTheOpponent) {
    for (const auto& opponent : match::Opponents()) {
        MatchRig rig;
        rig.m.config.errorThreshold = opponent.errorThreshold;
        // A roll of 0 would err against any threshold from 0 up, so the test passes only if
        // starting a new rally replaces it.
        rig.m.rally.errorRoll = 0;
        rig.m.rally.errorMode = true;
        rig.m.ResetRally();
        rig.m.StartRally();
        rig.Ball(70, 20, -1, 1);
        rig.m.RallyFrame();
        EXPECT_FALSE(rig.m.rally.errorMode) << opponent.name;
        EXPECT_EQ(rig.m.rally.leftDir, 1) << opponent.name << " heads for the ball";
    }
}

// Fleeing a ball near the top drives the paddle down until its top is 20, covering rows 20 to 23.
// The direction stays 1 there until the ball is on row 22 or lower, past the second cell on row
// 21.
TEST(Computer, InErrorModeThePaddleRunsToTheWallPressesThereAndTurnsWhenTheBallPassesItsMiddle) {
    MatchRig rig;
    rig.m.StartRally();
    rig.m.rally.errorRoll = 0;
    rig.Ball(60, 3, -1, 1);
    int framesAtWall = 0;
    bool turned = false;
    for (int f = 0; f < 30 && !turned; ++f) {
        rig.m.RallyFrame();
        if (rig.m.rally.leftDir == -1) {
            turned = true;
            EXPECT_GT(rig.m.rally.ballY, 21) << "turns only when the ball is below its middle";
        } else {
            EXPECT_EQ(rig.m.rally.leftDir, 1);
            if (rig.m.rally.leftTop == 20) {
                ++framesAtWall;
                EXPECT_EQ(rig.Char(2, 20), 219);
                EXPECT_EQ(rig.Char(2, 23), 219);
                EXPECT_EQ(rig.Char(2, 19), 255) << "redrawn in place against the wall";
            }
        }
    }
    EXPECT_TRUE(turned);
    // More than one frame at the wall shows that the paddle keeps pressing there rather than
    // turning on contact.
    EXPECT_GT(framesAtWall, 1);
}

TEST(Computer, ReturnsByTheHumanDrawARollAndTheComputersOwnReturnsDoNot) {
    MatchRig rig;
    rig.m.StartRally();
    rig.m.rally.rightTop = 10;
    rig.Ball(78, 10, 1, 1);
    const auto seed = rig.machine.RandomSeed();
    rig.m.RallyFrame();
    // The score proves that the ball was really returned; without a return the checks on the seed
    // would say nothing.
    ASSERT_EQ(rig.m.state.rightScore, 1);
    EXPECT_NE(rig.machine.RandomSeed(), seed) << "a roll was drawn";
    EXPECT_GE(rig.m.rally.errorRoll, 0);
    EXPECT_LE(rig.m.rally.errorRoll, 99);

    rig.m.rally.leftTop = 10;
    rig.Ball(3, 11, -1, 1);
    const auto seed2 = rig.machine.RandomSeed();
    // The roll alone can't prove that nothing was drawn, since a new draw may also give 99. The
    // unchanged seed settles it.
    rig.m.rally.errorRoll = 99;
    rig.m.rally.leftDir = 0;
    rig.m.RallyFrame();
    ASSERT_EQ(rig.m.state.leftScore, 1);
    EXPECT_EQ(rig.machine.RandomSeed(), seed2);
    EXPECT_EQ(rig.m.rally.errorRoll, 99);
}

TEST(Computer, TwoPlayersDrawNoRollsAndTheLeftPaddleFollowsOnlyItsKeys) {
    MatchRig rig(false);
    rig.m.StartRally();
    rig.m.rally.rightTop = 10;
    rig.Ball(78, 10, 1, 1);
    const auto seed = rig.machine.RandomSeed();
    rig.m.RallyFrame();
    ASSERT_EQ(rig.m.state.rightScore, 1);
    EXPECT_EQ(rig.machine.RandomSeed(), seed);
    EXPECT_EQ(rig.m.rally.errorRoll, 99);
    EXPECT_FALSE(rig.m.rally.errorMode);
    EXPECT_EQ(rig.m.rally.leftDir, 0);
}

// Many rallies against each opponent, the right paddle always placed under
// the ball: after each return by the human the computer misplays the coming
// approach with a chance of (threshold + 1) in 100.
class ComputerRate : public ::testing::TestWithParam<int> {};

TEST_P(ComputerRate, TheMisplayRateIsTheOpponentsThresholdPlusOneInAHundred) {
    {
        const auto& opponent = match::Opponents()[GetParam()];
        MatchRig rig;
        rig.m.config.frameDelay = 10;
        rig.m.config.errorThreshold = opponent.errorThreshold;
        int approaches = 0, misplays = 0;
        // Tested only between rallies, so the count may pass 1500; the rate therefore divides by
        // the real count.
        while (approaches < 1500) {
            rig.m.ResetRally();
            rig.m.StartRally();
            for (;;) {
                auto& r = rig.m.rally;
                // Puts the paddle's second cell on the row the ball is heading for, within the
                // field. From row 10 going down the top becomes 10 and the ball meets row 11; from
                // row 22 the top is held at 20.
                int next = r.ballY + r.ballDy - 1;
                r.rightTop = static_cast<std::int16_t>(next < 3 ? 3 : next > 20 ? 20 : next);
                const int returnsBefore = rig.m.state.rightScore;
                if (rig.m.RallyFrame()) break;
                // Only a return by the right paddle raises this score, so an approach that opens a
                // rally, which is played without error, is not counted.
                if (rig.m.state.rightScore == returnsBefore) continue;
                // The next frame's steering decides how this approach is played.
                if (rig.m.RallyFrame()) break;
                ++approaches;
                if (rig.m.rally.errorMode) ++misplays;
            }
        }
        const double p = (opponent.errorThreshold + 1) / 100.0;
        const double rate = static_cast<double>(misplays) / approaches;
        // Standard deviation of a measured share. For threshold 65, p is 0.66 and sigma about
        // 0.012, so the rate may be off by about 0.055.
        const double sigma = std::sqrt(p * (1 - p) / approaches);
        EXPECT_NEAR(rate, p, 4.5 * sigma) << opponent.name << ": " << misplays << " of " << approaches;
    }
}

INSTANTIATE_TEST_SUITE_P(Ladder, ComputerRate, ::testing::Range(0, match::kOpponentCount));
