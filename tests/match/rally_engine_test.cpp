// The rally engine on constructed rally states, one frame at a time.
#include <set>

#include "tests/support/match_rig.h"

using namespace testing_match;
using match::RallyOutcome;

namespace {

// Fixes the frame delay at 150 ms, which lets the tests state exactly how far the host's clock
// moves in a frame. One player is the default, so the computer steers the left paddle; passing
// false leaves that paddle still unless a test or a key moves it.
struct RallyRig : MatchRig {
    explicit RallyRig(bool one = true) : MatchRig(one) { m.config.frameDelay = 150; }
};

}  // namespace

TEST(RallyServe, ResetRallyServesFromEitherSideTowardsTheOtherAndReseedsEachTime) {
    RallyRig rig;
    std::set<int> sides;
    for (int i = 0; i < 200; ++i) {
        rig.host.AdvanceUs(37000);  // a different time of day for every serve
        // These fields are spoiled with values other than their starting ones, so a field that
        // ResetRally forgets to restore shows up in the checks below.
        rig.m.rally.leftTop = 5;
        rig.m.rally.errorRoll = 3;
        rig.m.rally.errorMode = true;
        rig.m.rally.leftHealth = -10;
        rig.m.rally.leftDestroyed = true;
        rig.m.rally.shots[4].shotState = true;
        rig.machine.SetRandomSeed(12345);
        rig.m.ResetRally();
        const auto& r = rig.m.rally;
        EXPECT_EQ(r.leftTop, 12);
        EXPECT_EQ(r.rightTop, 12);
        EXPECT_EQ(r.leftDir, 0);
        EXPECT_EQ(r.rightDir, 0);
        EXPECT_EQ(r.errorRoll, 99);
        EXPECT_FALSE(r.errorMode);
        EXPECT_EQ(r.leftHealth, 100);
        EXPECT_FALSE(r.leftDestroyed);
        for (const auto& shot : r.shots) EXPECT_FALSE(shot.shotState);
        ASSERT_GE(r.ballY, 3);
        ASSERT_LE(r.ballY, 12);
        if (r.ballDx > 0) {
            EXPECT_EQ(r.ballDy, 1);
            ASSERT_GE(r.ballX, 1);
            ASSERT_LE(r.ballX, 15);
        } else {
            EXPECT_EQ(r.ballDy, -1);
            ASSERT_GE(r.ballX, 64);
            ASSERT_LE(r.ballX, 78);
        }
        sides.insert(r.ballDx);
    }
    // Seeded from the clock at every serve: the fixed seed set before does not
    // make all serves alike.
    EXPECT_EQ(sides.size(), 2u);
}

TEST(RallyStart, ClearsDrawsBothPaddlesAndTheScoreLineButNoWallsOrBall) {
    RallyRig rig;
    rig.m.state.leftName = "Ann";
    rig.m.state.rightName = "Bob";
    rig.m.config.paddle1Colour = 12;
    rig.m.config.paddle2Colour = 10;
    rig.m.rally.leftTop = 5;
    rig.m.rally.rightTop = 17;
    // Start has to choose its own background: with 7 left on the console, a clear that relied on
    // the current colour would come out light grey.
    rig.console.SetBackground(7);
    rig.Start();
    EXPECT_EQ(rig.m.rally.currentKey, '0');
    for (int r = 5; r < 9; ++r) EXPECT_EQ(rig.Char(2, r), 219) << r;
    for (int r = 17; r < 21; ++r) EXPECT_EQ(rig.Char(79, r), 219) << r;
    EXPECT_EQ(rig.Attr(2, 5), 0x0C);
    EXPECT_EQ(rig.Attr(79, 17), 0x0A);
    EXPECT_EQ(rig.At(1, 1, 3), "Ann");
    EXPECT_EQ(rig.Char(2, 2), ' ');
    EXPECT_EQ(rig.Char(2, 24), ' ');
    EXPECT_EQ(rig.Attr(40, 12) >> 4, 0) << "cleared on black";
}

TEST(RallyFrame, WallsEveryFrameThenTheWaitButNeitherInTheFrameThatEndsTheRally) {
    RallyRig rig;
    rig.m.config.wallColour = 3;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    // Minus one marks that the sleep hook did not run, which a plain 0 would confuse with walls
    // that were missing.
    int wallsDuringWait = -1;
    rig.host.onSleep = [&](host::HeadlessHost& h, std::uint32_t) { wallsDuringWait = h.CharAt(2, 2) == 223; };
    std::uint64_t t0 = rig.host.NowUs();
    EXPECT_FALSE(rig.Frame());
    EXPECT_EQ(wallsDuringWait, 1) << "the walls are up while the frame waits";
    EXPECT_EQ(rig.host.NowUs() - t0, 150000u);
    for (int c = 2; c <= 79; ++c) {
        EXPECT_EQ(rig.Char(c, 2), 223);
        EXPECT_EQ(rig.Char(c, 24), 220);
        EXPECT_EQ(rig.Attr(c, 24), 0x03);
    }
    EXPECT_EQ(rig.Char(1, 2), ' ');
    EXPECT_EQ(rig.Char(80, 24), ' ');
    // The ball reaches the right goal: no walls and no wait in that frame.
    rig.Ball(79, 12, 1, 1);
    // With its top at 3 the right paddle covers rows 3 to 6, far from the ball, so the step from
    // column 79 to 80 is a goal for the left side.
    rig.m.rally.rightTop = 3;
    rig.host.Machine().Cells()[2 * (80 * 1 + 10)] = 'x';  // (11, 2)
    t0 = rig.host.NowUs();
    EXPECT_EQ(rig.Frame(), RallyOutcome::LeftWins);
    EXPECT_EQ(rig.host.NowUs(), t0);
    EXPECT_EQ(rig.Char(11, 2), 'x');
}

// Each frame writes only what moved: the ball's two cells and the cells of a
// paddle that moved. The walls are written again but do not change.
TEST(RallyFrame, DrawingIsIncremental) {
    RallyRig rig;
    rig.Start();
    rig.Ball(40, 10, 1, 1);
    // This first frame puts up the walls and the ball before the snapshot; otherwise they would
    // count as changes.
    rig.Frame();
    rig.m.rally.rightDir = -1;
    const pc::CellMemory before = rig.machine.Cells();
    ASSERT_FALSE(rig.Frame());
    std::set<std::pair<int, int>> changed;
    // Two bytes make a cell, character then attribute, and coordinates start at 1: byte 1680 is
    // cell 840, which gives column 840 % 80 + 1 = 41 and row 840 / 80 + 1 = 11.
    for (int i = 0; i < pc::kCellBytes; i += 2)
        if (before[i] != rig.machine.Cells()[i] || before[i + 1] != rig.machine.Cells()[i + 1])
            changed.insert({i / 2 % 80 + 1, i / 2 / 80 + 1});
    // Ball from (41, 11) to (42, 12); the computer's paddle up from 11 to 10
    // (block at 10, blank at 14); the right paddle up from 12 to 11 (block at 11, blank at 15).
    const std::set<std::pair<int, int>> expected = {{41, 11}, {42, 12}, {2, 10}, {2, 14}, {79, 11}, {79, 15}};
    EXPECT_EQ(changed, expected);
}

// One bounce over three frames. Falling from row 22, the ball steps to 23, spends the second frame
// turning there while still moving sideways, and reaches 22 in the third. The edge row is the last
// one the ball may occupy, and the wall row lies just beyond it.
struct BounceCase {
    int y0, dy;   // the ball's row and vertical direction before the first frame
    int rows[3];  // its rows after frames 1, 2 and 3
    int edgeRow, wallRow;
    std::uint8_t wallGlyph;
};

// GoogleTest finds this overload by argument lookup and uses it to describe the parameter; without
// it a failing case would be shown as raw bytes.
void PrintTo(const BounceCase& c, std::ostream* os) {
    *os << "row" << c.y0 << (c.dy < 0 ? "_up" : "_down") << "_wall" << c.wallRow;
}

class RallyBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(RallyBounce, TheBallStaysOnTheEdgeRowForTwoFramesAndTheWallIsRepaired) {
    const BounceCase& c = GetParam();
    RallyRig rig;
    rig.m.config.ballColour = 14;
    rig.m.config.wallColour = 1;
    rig.Start();
    rig.Ball(40, c.y0, 1, c.dy);
    for (int f = 0; f < 3; ++f) {
        ASSERT_FALSE(rig.Frame());
        EXPECT_EQ(rig.m.rally.ballY, c.rows[f]) << "frame " << f + 1;
        EXPECT_EQ(rig.m.rally.ballX, 41 + f);
        EXPECT_EQ(rig.Char(41 + f, c.rows[f]), 254);
        EXPECT_EQ(rig.Attr(41 + f, c.rows[f]), 0x0E);
        // In the second frame of the lower case the ball goes from (41, 23) to (42, 23), so column
        // 41 is the cell it has just left.
        if (f == 1) {
            EXPECT_EQ(rig.m.rally.ballDy, -c.dy) << "turned at the bounce";
            EXPECT_EQ(rig.Char(41, c.edgeRow), ' ') << "the bounce blanks the cell it left with a space";
            EXPECT_EQ(rig.Char(41, c.wallRow), c.wallGlyph) << "the wall cell under the blank is repaired";
            EXPECT_EQ(rig.Attr(41, c.wallRow), 0x01);
        }
        if (f == 2) {
            EXPECT_EQ(rig.Char(42, c.edgeRow), 255) << "an ordinary step blanks with 255";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWalls, RallyBounce,
                         ::testing::Values(BounceCase{22, 1, {23, 23, 22}, 23, 24, 220},
                                           BounceCase{4, -1, {3, 3, 4}, 3, 2, 223}));

// The ball starts one column short of the paddle, so its single step lands in the paddle's column.
// It is returned if the row it lands on lies in top to top + 3.
struct ReturnCase {
    bool rightSide;
    int top;
    int x0, y0, dy;  // the ball before the frame, moving towards that paddle
    bool returned;
};

void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << (c.rightSide ? "right" : "left") << "_top" << c.top << "_ball" << c.x0 << "x" << c.y0
        << (c.dy < 0 ? "_up" : "_down") << (c.returned ? "_returned" : "_missed");
}

class RallyReturn : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(RallyReturn, OnEveryPaddleRowTheBallTurnsAndScoresAndANearMissGoesIntoTheGoal) {
    const ReturnCase& c = GetParam();
    RallyRig rig(false);  // two players, so that the left paddle holds still
    rig.m.config.paddle1Colour = 12;
    rig.m.config.paddle2Colour = 10;
    (c.rightSide ? rig.m.rally.rightTop : rig.m.rally.leftTop) = static_cast<std::int16_t>(c.top);
    rig.Start();
    const int dx = c.rightSide ? 1 : -1;
    rig.Ball(c.x0, c.y0, dx, c.dy);
    const int column = c.rightSide ? 79 : 2;
    ASSERT_FALSE(rig.Frame());
    if (c.returned) {
        EXPECT_EQ(rig.m.rally.ballX, column - dx) << "one column in front of the paddle";
        EXPECT_EQ(rig.m.rally.ballDx, -dx);
        // At row 23 or 3 the wall can turn the ball in the same frame as the paddle does, so an
        // unchanged ballDy is required only on the other rows.
        EXPECT_EQ(rig.m.rally.ballDy == c.dy || rig.m.rally.ballY == 23 || rig.m.rally.ballY == 3, true);
        EXPECT_EQ(rig.m.state.rightScore, c.rightSide ? 1 : 0);
        EXPECT_EQ(rig.m.state.leftScore, c.rightSide ? 0 : 1);
        EXPECT_EQ(rig.Char(c.rightSide ? 76 : 21, 1), '1') << "the score line shows the point";
        for (int r = c.top; r < c.top + 4; ++r) {
            EXPECT_EQ(rig.Char(column, r), 219) << "the paddle covers the ball glyph, row " << r;
            EXPECT_EQ(rig.Attr(column, r), c.rightSide ? 0x0A : 0x0C);
        }
        // The ball comes back into view a column further on.
        ASSERT_FALSE(rig.Frame());
        EXPECT_EQ(rig.m.rally.ballX, column - 2 * dx);
        EXPECT_EQ(rig.Char(column - 2 * dx, rig.m.rally.ballY), 254);
    } else {
        EXPECT_EQ(rig.m.rally.ballX, column);
        EXPECT_EQ(rig.m.state.rightScore + rig.m.state.leftScore, 0);
        // A miss takes two frames: the first leaves the ball in the paddle's column with no score,
        // the second carries it to column 80 or 1 and ends the rally.
        EXPECT_EQ(rig.Frame(), c.rightSide ? RallyOutcome::LeftWins : RallyOutcome::RightWins);
        EXPECT_EQ(rig.m.rally.ballX, c.rightSide ? 80 : 1);
    }
}

// Against a right paddle with top 10, a ball at (78, 9) going down lands on row 10 and is
// returned; at (78, 13) it lands on row 14, one below the paddle, and is missed. From (78, 14)
// going up it lands on row 13, the lowest that returns it.
INSTANTIATE_TEST_SUITE_P(Rows, RallyReturn,
                         ::testing::Values(
                             // Right paddle on rows 10-13, the ball coming down or up onto each row.
                             ReturnCase{true, 10, 78, 9, 1, true}, ReturnCase{true, 10, 78, 10, 1, true},
                             ReturnCase{true, 10, 78, 11, 1, true}, ReturnCase{true, 10, 78, 12, 1, true},
                             ReturnCase{true, 10, 78, 11, -1, true}, ReturnCase{true, 10, 78, 14, -1, true},
                             ReturnCase{true, 10, 78, 8, 1, false}, ReturnCase{true, 10, 78, 13, 1, false},
                             ReturnCase{true, 10, 78, 15, -1, false}, ReturnCase{true, 10, 78, 10, -1, false},
                             // Left paddle likewise.
                             ReturnCase{false, 10, 3, 9, 1, true}, ReturnCase{false, 10, 3, 10, 1, true},
                             ReturnCase{false, 10, 3, 11, 1, true}, ReturnCase{false, 10, 3, 12, 1, true},
                             ReturnCase{false, 10, 3, 14, -1, true}, ReturnCase{false, 10, 3, 8, 1, false},
                             ReturnCase{false, 10, 3, 13, 1, false}, ReturnCase{false, 10, 3, 10, -1, false},
                             // Right after a bounce, on the edge row, with the paddle resting at that wall.
                             ReturnCase{true, 20, 78, 23, 1, true}, ReturnCase{true, 3, 78, 3, -1, true},
                             ReturnCase{false, 20, 3, 23, 1, true}, ReturnCase{false, 3, 3, 3, -1, true}));

TEST(RallyReturn, AServeAtColumnOneIsReturnedOnItsFirstStepWhenTheMovedPaddleCoversIt) {
    RallyRig rig;  // one player: the computer moves its paddle up to 11 first
    rig.Start();
    // The ball steps to (2, 13), inside the moved paddle's rows 11 to 14. It was already
    // travelling right, so a return has to send it rightwards from column 3 rather than just flip
    // its direction.
    rig.Ball(1, 12, 1, 1);
    ASSERT_FALSE(rig.Frame());
    EXPECT_EQ(rig.m.rally.leftTop, 11);
    EXPECT_EQ(rig.m.state.leftScore, 1);
    EXPECT_EQ(rig.m.rally.ballX, 3);
    EXPECT_EQ(rig.m.rally.ballDx, 1);
}

TEST(RallyEnd, BothEndsInOneFrameTheRightSideWinsAndOnlyThatRoundCounts) {
    RallyRig rig(false);
    rig.m.config.deathMatch = true;
    rig.m.config.rounds = 3;
    rig.m.rally.leftTop = 10;
    rig.m.rally.leftHealth = 0;
    // The shot sits in the left paddle's column within its rows 10 to 13, and that paddle has no
    // health left, so the right side wins by destruction in the very frame where the left side
    // would win by a goal. The goal then adds nothing to the left score.
    rig.m.rally.shots[0] = {true, 2, 11};
    rig.m.rally.rightTop = 3;
    rig.Ball(79, 12, 1, 1);  // reaches column 80 in the same frame
    rig.m.PlayRound();
    EXPECT_EQ(rig.m.state.rightScore, 15);
    EXPECT_EQ(rig.m.state.leftScore, 0);
    EXPECT_EQ(rig.m.state.roundsPlayed, 1);
}

// At a limit the paddle stays put yet is redrawn, and the blank goes just outside it: from top 3
// moving up, row 3 + 4 = 7 is blanked; from top 20 moving down, row 19. Tops range from 3 to 20,
// which keeps the four rows within 3 to 23.
struct PaddleCase {
    bool rightSide;
    int top, dir;
    int newTop, blankRow;  // blankRow 0: nothing blanked and no redraw
};

void PrintTo(const PaddleCase& c, std::ostream* os) {
    *os << (c.rightSide ? "right" : "left") << "_top" << c.top
        << (c.dir < 0   ? "_up"
            : c.dir > 0 ? "_down"
                        : "_still")
        << "_to" << c.newTop;
}

class RallyPaddle : public ::testing::TestWithParam<PaddleCase> {};

TEST_P(RallyPaddle, MovesWithinItsLimitsAndIsRedrawnEvenAgainstTheWall) {
    const PaddleCase& c = GetParam();
    RallyRig rig(false);
    auto& top = c.rightSide ? rig.m.rally.rightTop : rig.m.rally.leftTop;
    auto& dir = c.rightSide ? rig.m.rally.rightDir : rig.m.rally.leftDir;
    const int column = c.rightSide ? 79 : 2;
    top = static_cast<std::int16_t>(c.top);
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    dir = static_cast<std::int16_t>(c.dir);
    // Spoil a paddle cell: a redraw puts it back.
    rig.machine.Cells()[2 * (80 * (c.top) + column - 1)] = 'x';  // row top + 1
    ASSERT_FALSE(rig.Frame());
    EXPECT_EQ(top, c.newTop);
    EXPECT_EQ(dir, c.dir) << "the direction is kept";
    if (c.blankRow == 0) {
        EXPECT_EQ(rig.Char(column, c.top + 1), 'x') << "a still paddle is not redrawn";
        return;
    }
    for (int r = c.newTop; r < c.newTop + 4; ++r) EXPECT_EQ(rig.Char(column, r), 219) << r;
    EXPECT_EQ(rig.Char(column, c.blankRow), 255);
    EXPECT_EQ(rig.Attr(column, c.blankRow), 0x09);
}

INSTANTIATE_TEST_SUITE_P(Limits, RallyPaddle,
                         ::testing::Values(PaddleCase{true, 12, -1, 11, 15}, PaddleCase{true, 12, 1, 13, 12},
                                           PaddleCase{true, 3, -1, 3, 7}, PaddleCase{true, 20, 1, 20, 19},
                                           PaddleCase{true, 12, 0, 12, 0}, PaddleCase{false, 3, -1, 3, 7},
                                           PaddleCase{false, 20, 1, 20, 19}, PaddleCase{false, 12, 0, 12, 0}));

// The starting directions differ from the expected ones on the side under test, so a key that was
// ignored cannot pass. Only x is pressed; the other bindings just keep their actions out of the
// way.
struct BindingCase {
    const char* what;
    std::uint8_t p1Up, p1Stop, p1Down, p2Up, p2Stop, p2Down;
    int leftDir0, rightDir0;
    int leftDir, rightDir;  // after 'x' is read
};

void PrintTo(const BindingCase& c, std::ostream* os) {
    for (const char* p = c.what; *p; ++p) {
        if (*p != ':') *os << (*p == ' ' ? '_' : *p);
    }
}

class RallyKeys : public ::testing::TestWithParam<BindingCase> {};

TEST_P(RallyKeys, OneKeyBoundToTwoActions) {
    const BindingCase& c = GetParam();
    RallyRig rig(false);
    auto& k = rig.m.config;
    k.p1Up = c.p1Up, k.p1Stop = c.p1Stop, k.p1Down = c.p1Down;
    k.p2Up = c.p2Up, k.p2Stop = c.p2Stop, k.p2Down = c.p2Down;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    rig.m.rally.leftDir = static_cast<std::int16_t>(c.leftDir0);
    rig.m.rally.rightDir = static_cast<std::int16_t>(c.rightDir0);
    rig.Key('x');
    rig.Frame();
    EXPECT_EQ(rig.m.rally.leftDir, c.leftDir) << c.what;
    EXPECT_EQ(rig.m.rally.rightDir, c.rightDir) << c.what;
}

// The sides rank a shared key differently: on the right, up beats down and down beats stop; on the
// left, stop beats up and up beats down. One key can steer both sides in the same frame.
INSTANTIATE_TEST_SUITE_P(
    Precedence, RallyKeys,
    ::testing::Values(BindingCase{"right: up over down", 'q', 'a', 'z', 'x', '5', 'x', 0, 0, 0, -1},
                      BindingCase{"right: down over stop", 'q', 'a', 'z', '8', 'x', 'x', 0, -1, 0, 1},
                      BindingCase{"right: up over stop", 'q', 'a', 'z', 'x', 'x', '2', 0, 1, 0, -1},
                      BindingCase{"left: stop over up", 'x', 'x', 'z', '8', '5', '2', -1, 0, 0, 0},
                      BindingCase{"left: stop over down", 'q', 'x', 'x', '8', '5', '2', 1, 0, 0, 0},
                      BindingCase{"left: up over down", 'x', 'a', 'x', '8', '5', '2', 0, 0, -1, 0},
                      BindingCase{"both sides at once", 'q', 'a', 'x', 'x', '5', '2', 0, 0, 1, -1}));

TEST(RallyKeys, TheLeftKeysAreNotReadInOnePlayerMode) {
    RallyRig rig;
    rig.m.config.p1Stop = 'x';
    rig.Start();
    rig.Ball(40, 20, 1, 1);  // the computer heads down towards the ball
    rig.Key('x');
    rig.Frame();
    EXPECT_EQ(rig.m.rally.leftDir, 1);
}

TEST(RallyKeys, AnArrowBindingActsOneFrameLateAndItsCapitalAtOnce) {
    RallyRig rig;
    rig.m.config.p2Up = pc::scan::kUp;  // the up arrow's scan code, also "H"
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    // An extended key puts two bytes in the queue, 0 and then 72, and a frame reads one. The first
    // frame gets only the 0; the second gets 72 and moves the paddle. A typed H is the single byte
    // 72, so it acts in its first frame.
    rig.Extended(pc::scan::kUp);
    rig.Frame();
    EXPECT_EQ(rig.m.rally.currentKey, 0);
    EXPECT_EQ(rig.m.rally.rightTop, 12);
    rig.Frame();
    EXPECT_EQ(rig.m.rally.currentKey, 72);
    EXPECT_EQ(rig.m.rally.rightTop, 11);

    RallyRig capital;
    capital.m.config.p2Up = pc::scan::kUp;
    capital.Start();
    capital.Ball(40, 12, 1, 1);
    capital.Key('H');
    capital.Frame();
    EXPECT_EQ(capital.m.rally.rightTop, 11);
}

TEST(RallyKeys, ABindingToZeroActsAtEveryRallyStartWithoutAKey) {
    RallyRig rig;
    rig.m.config.p2Down = '0';
    // Start sets currentKey to '0' and a frame acts on currentKey even when no key is waiting, so
    // the binding fires by itself. The second pass shows that this happens again after '8' had
    // replaced the key.
    for (int rally = 0; rally < 2; ++rally) {
        rig.m.ResetRally();
        rig.Start();
        rig.Ball(40, 12, 1, 1);
        rig.Frame();
        EXPECT_EQ(rig.m.rally.rightDir, 1);
        EXPECT_EQ(rig.m.rally.rightTop, 13);
        rig.Key('8');
        rig.Frame();
        EXPECT_EQ(rig.m.rally.rightDir, -1);
    }
}

TEST(RallyKeys, KeysTypedBeforeTheRallyAreReadOnePerFrame) {
    RallyRig rig;
    rig.Key('2');
    rig.Key('5');
    rig.Key('8');
    rig.m.ResetRally();
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    // Of the default bindings, 2 is down, 5 is stop and 8 is up. Neither ResetRally nor Start
    // empties the queue. The fourth frame finds it empty and goes on with the kept '8', so the
    // direction stays -1.
    const int dirs[] = {1, 0, -1, -1};
    const std::size_t left[] = {2, 1, 0, 0};
    for (int f = 0; f < 4; ++f) {
        rig.Frame();
        EXPECT_EQ(rig.m.rally.rightDir, dirs[f]) << "frame " << f + 1;
        EXPECT_EQ(rig.machine.QueuedKeyCount(), left[f]);
    }
    EXPECT_EQ(rig.m.rally.currentKey, '8') << "the last key is kept";
}

TEST(RallyQuit, EscThenQuitEndsTheRallyAtOnce) {
    RallyRig rig;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    rig.Frame();
    // Both keys are queued first because the quit dialog reads its own input within the same Frame
    // call. Enter straight away takes quit, the choice it opens on.
    rig.Key(pc::chr::kEsc);
    rig.Key(pc::chr::kEnter);
    const auto ballX = rig.m.rally.ballX;
    EXPECT_EQ(rig.Frame(), RallyOutcome::Quit);
    EXPECT_TRUE(rig.m.state.matchOver);
    EXPECT_EQ(rig.m.rally.ballX, ballX) << "nothing more of the frame happens";
    EXPECT_EQ(rig.m.rally.currentKey, 0);
    EXPECT_EQ(rig.At(9, 7, 4), "quit");
    EXPECT_EQ(rig.Attr(9, 7), 0x7F);
    EXPECT_TRUE(Lit(rig.machine));
}

TEST(RallyQuit, EscThenContinueResumesInTheSameFrameOnTheRedrawnField) {
    RallyRig rig;
    rig.m.config.deathMatch = true;
    rig.m.state.leftName = "Kettle";
    rig.m.state.leftScore = 4;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    rig.Frame();
    rig.m.rally.rightDir = -1;
    // Right moves the dialog's choice from quit to continue before Enter accepts it. The arrow is
    // two bytes, both of which the dialog has to consume within this one frame.
    rig.Key(pc::chr::kEsc);
    rig.Extended(pc::scan::kRight);
    rig.Key(pc::chr::kEnter);
    const auto ballX = rig.m.rally.ballX;
    const auto rightTop = rig.m.rally.rightTop;
    EXPECT_FALSE(rig.Frame());
    // Since a frame acts on the kept key, a leftover Esc would bring the dialog up again in the
    // next frame.
    EXPECT_EQ(rig.m.rally.currentKey, 0);
    EXPECT_FALSE(rig.m.state.matchOver);
    EXPECT_EQ(rig.m.rally.ballX, ballX + 1) << "the ball took this frame's step";
    EXPECT_EQ(rig.m.rally.rightTop, rightTop - 1) << "the paddle kept its direction";
    for (const auto& shot : rig.m.rally.shots) EXPECT_FALSE(shot.shotState);
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_EQ(rig.At(1, 1, 6), "Kettle");
    EXPECT_EQ(rig.Char(21, 1), '4');
    EXPECT_EQ(rig.Char(rig.m.rally.ballX, rig.m.rally.ballY), 254);
    EXPECT_EQ(rig.Char(40, 2), 223);
    EXPECT_EQ(rig.Char(40, 24), 220);
    EXPECT_EQ(rig.Char(79, rig.m.rally.rightTop), 219);
    EXPECT_EQ(rig.Char(9, 7), ' ') << "the dialog is gone";
}
