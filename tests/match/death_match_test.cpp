// Death-match shots: firing, flight, the hit test, eleven hits and the explosion.
#include "tests/support/match_rig.h"

using namespace testing_match;
using match::RallyOutcome;

namespace {

// Exercises death-match shots from the key press to the destroyed paddle. The tests build a
// two-player rig with death match on, so the left paddle moves only by its keys, then start a
// rally and step it frame by frame. A shot is either fired with the space bar or written straight
// into a slot of rally.shots, which places it near the left paddle without the long flight.
// Results are read from the rally's fields and from the characters and attributes on the screen.
// The explosion is also drawn on its own and compared cell by cell with a table.
struct ShotRig : MatchRig {
    explicit ShotRig(bool one = false) : MatchRig(one) {
        m.config.deathMatch = true;
        m.config.frameDelay = 100;
        m.config.wallColour = 1;
    }
    // A slot in use adds 1 and a free one 0.
    int ShotsOn() const {
        int n = 0;
        for (const auto& s : m.rally.shots) n += s.shotState;
        return n;
    }
};

}  // namespace

class ShotRow : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShotRow, AShotIsFirstSeenAtColumnSeventyOnTheRowOfTheRightPaddlesThirdCell) {
    const auto [rightTop, row] = GetParam();
    ShotRig rig;
    rig.m.rally.rightTop = static_cast<std::int16_t>(rightTop);
    rig.Start();
    // The ball starts in midfield, away from both goals, so that the rally goes on while the shot
    // is watched.
    rig.Ball(40, 12, 1, 1);
    rig.Key(' ');
    rig.Frame();
    // Firing consumes the key; with death match off the same key stays in currentKey.
    EXPECT_EQ(rig.m.rally.currentKey, 0);
    ASSERT_TRUE(rig.m.rally.shots[0].shotState);
    EXPECT_EQ(rig.m.rally.shots[0].shotX, 70);
    EXPECT_EQ(rig.m.rally.shots[0].shotY, row);
    EXPECT_EQ(rig.Char(70, row), 248);
    EXPECT_EQ(rig.Attr(70, row), 0x07) << "the first frame draws in the score line's grey";
    // Later frames draw in the walls' colour and blank the cell left behind.
    rig.Frame();
    EXPECT_EQ(rig.Char(68, row), 248);
    EXPECT_EQ(rig.Attr(68, row), 0x01);
    EXPECT_EQ(rig.Char(70, row), ' ');
}

// The shot's row is the paddle's top plus 2. Tops 3 and 20 are the highest and lowest the paddle
// can take.
INSTANTIATE_TEST_SUITE_P(Rows, ShotRow, ::testing::Values(std::pair{3, 5}, std::pair{20, 22}, std::pair{12, 14}));

TEST(Shots, HoldingSpaceFiresOneShotPerFrameTwoColumnsApartAndTenAtMost) {
    ShotRig rig;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    for (int f = 0; f < 12; ++f) {
        rig.Key(' ');
        rig.Frame();
    }
    EXPECT_EQ(rig.ShotsOn(), 10) << "a press with all ten in flight fires nothing";
    // Slot i is filled in frame i and then moves two columns left in each of the 11 - i frames
    // that follow. Slot 0 ends at 70 - 22 = 48 and slot 9 at 70 - 4 = 66; the presses in frames 10
    // and 11 find no free slot.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.m.rally.shots[i].shotX, 70 - 2 * (11 - i)) << "slot " << i + 1;
}

TEST(Shots, TheSpaceBarFiresNothingWithoutDeathMatch) {
    ShotRig rig;
    rig.m.config.deathMatch = false;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    rig.Key(' ');
    rig.Frame();
    EXPECT_EQ(rig.ShotsOn(), 0);
    EXPECT_EQ(rig.m.rally.currentKey, ' ') << "an unbound key just stays";
}

TEST(Shots, ReachesColumnTwoThirtyFourFramesLaterAndIsRemovedInTheNextFrame) {
    ShotRig rig;
    rig.m.rally.leftTop = 3;  // away from the shot's row 14
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    rig.Key(' ');
    rig.Frame();
    // The first frame shows the shot at column 70, and 34 moves of two columns bring it to 70 - 68
    // = 2.
    for (int f = 0; f < 34; ++f) rig.Frame();
    EXPECT_EQ(rig.m.rally.shots[0].shotX, 2);
    EXPECT_EQ(rig.Char(2, 14), 248);
    rig.Frame();
    EXPECT_FALSE(rig.m.rally.shots[0].shotState);
    EXPECT_EQ(rig.Char(2, 14), ' ');
    EXPECT_EQ(rig.Char(1, 14), ' ');
    EXPECT_EQ(rig.m.rally.leftHealth, 100);
}

// One shot on row 10 and a paddle that may move between the shot's last drawing and its removal.
// The expected result follows the later rows, so a paddle can still step out of the shot's way or
// into it.
struct HitCase {
    int leftTop;  // when the shot is drawn on column 2
    char key;     // player one's key in that frame
    bool hit;     // tested with the rows of the frame after
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "top" << c.leftTop << "_key_" << c.key << (c.hit ? "_hits" : "_misses");
}

class ShotHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(ShotHit, TheHitTestTakesThePaddlesRowsInTheFrameOfTheRemoval) {
    const HitCase& c = GetParam();
    ShotRig rig;
    rig.m.rally.leftTop = static_cast<std::int16_t>(c.leftTop);
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    // The fields are the state, the column and the row. From column 4 the next frame draws the
    // shot on column 2, and the one after removes it.
    rig.m.rally.shots[0] = {true, 4, 10};
    rig.Key(static_cast<std::uint8_t>(c.key));
    rig.Frame();  // drawn on column 2; then the paddle moves
    rig.Key('a');
    rig.Frame();  // removed and tested
    EXPECT_EQ(rig.m.rally.leftHealth, c.hit ? 90 : 100);
}

// At top 7 the paddle covers row 10 when the shot is drawn but has left it by the removal, so it
// is missed. At top 11 it moves up onto row 10 and is hit.
INSTANTIATE_TEST_SUITE_P(Moves, ShotHit,
                         ::testing::Values(HitCase{7, 'q', false},  // rows 7-10 when drawn, 6-9 at removal
                                           HitCase{11, 'q', true},  // rows 11-14 when drawn, 10-13 at removal
                                           HitCase{10, 'a', true}, HitCase{5, 'a', false}));

TEST(Shots, ARemovedShotCutsAGapIntoTheLeftPaddleThatStaysUntilTheNextRedraw) {
    ShotRig rig;  // two players: the left paddle stands still
    rig.m.rally.leftTop = 10;
    rig.Start();
    rig.Ball(40, 12, 1, 1);
    // A shot already on column 2 is removed in the very next frame, and blanking its cell also
    // wipes the paddle's cell on row 12.
    rig.m.rally.shots[0] = {true, 2, 12};
    rig.Frame();
    EXPECT_EQ(rig.Char(2, 12), ' ');
    EXPECT_EQ(rig.Char(2, 11), 219);
    rig.Frame();
    EXPECT_EQ(rig.Char(2, 12), ' ') << "still there";
    rig.Key('z');
    rig.Frame();
    EXPECT_EQ(rig.Char(2, 12), 219) << "the move redraws it";
}

// Each hit takes 10 from a health of 100. The tenth leaves 0 and the paddle still stands; only the
// eleventh, at -10, destroys it. The single slot can be refilled every time because the frame
// removes the shot.
TEST(Shots, ElevenHitsDestroyTheLeftPaddleExplodeItPauseAndWinTheRally) {
    ShotRig rig;
    rig.m.rally.leftTop = 10;
    rig.Start();
    rig.Ball(30, 12, 1, 1);
    for (int hit = 1; hit <= 11; ++hit) {
        rig.m.rally.shots[0] = {true, 2, 11};
        const std::uint64_t t0 = rig.host.NowUs();
        const auto outcome = rig.Frame();
        if (hit < 11) {
            ASSERT_FALSE(outcome) << "hit " << hit;
            EXPECT_EQ(rig.m.rally.leftHealth, 100 - 10 * hit);
            EXPECT_FALSE(rig.m.rally.leftDestroyed);
        } else {
            EXPECT_EQ(outcome, RallyOutcome::RightWins);
            EXPECT_TRUE(rig.m.rally.leftDestroyed);
            // 100 x 75 x 1000 microseconds is 7.5 seconds. The equality is exact, so a frame wait
            // on top of the pause would fail it.
            EXPECT_EQ(rig.host.NowUs() - t0, 100u * 75 * 1000) << "the pause, and no frame wait";
            EXPECT_EQ(rig.Char(2, 10), 219);
            EXPECT_EQ(rig.Attr(2, 10), 0x0F) << "the explosion's white block on the paddle's column";
        }
    }
    EXPECT_EQ(rig.m.rally.leftHealth, -10);
}

TEST(Shots, NoShotIsDrawnAndTheLeftPaddleIsNotMovedOnScreenOnceDestroyed) {
    ShotRig rig;
    rig.m.rally.leftTop = 10;
    rig.Start();
    rig.Ball(30, 12, 1, 1);
    // With no health left, the one shot on column 2 destroys the paddle in this frame, while the
    // second shot and the paddle's direction still have work to do.
    rig.m.rally.leftHealth = 0;
    rig.m.rally.leftDir = 1;
    rig.m.rally.shots[0] = {true, 2, 11};
    rig.m.rally.shots[1] = {true, 40, 5};
    const pc::CellMemory before = rig.machine.Cells();
    EXPECT_EQ(rig.Frame(), RallyOutcome::RightWins);
    EXPECT_EQ(rig.m.rally.shots[1].shotX, 38);
    // Cells take two bytes and count from zero, so column 38 of row 5 is cell 80 * 4 + 37. It must
    // still hold its old character although the shot's position has moved there.
    EXPECT_EQ(rig.Char(38, 5), before[2 * (80 * 4 + 37)]);
    EXPECT_EQ(rig.m.rally.leftTop, 11);
    // The paddle would now cover rows 11 to 14 and show 219 here; 223 is the explosion's first
    // glyph four rows below the old top.
    EXPECT_EQ(rig.Char(2, 14), 223) << "the moved paddle is not drawn over the explosion";
    EXPECT_EQ(rig.Char(2, 10), 219) << "nor its vacated cell blanked";
}

namespace {

// The explosion as (row offset, glyphs, attributes), one attribute per glyph.
struct Expected {
    int offset;
    // Both lists must be equally long, because the check walks the glyphs and uses the same index
    // for the attributes.
    std::vector<std::uint8_t> glyphs;
    std::vector<std::uint8_t> attrs;
};

const std::uint8_t R = 0x04, Y = 0x4E, W = 0x0F, B = 0x0E;  // red/black, yellow/red, white/black, yellow/black

// Rows start at column 2. The longest has nine glyphs and ends at column 10, which is why the
// search for stray cells starts at column 11.
const Expected kExplosion[] = {
    {-5, {32, 32, 32, 32, 220}, {R, R, R, R, R}},
    {-4, {32, 32, 32, 220, 220}, {R, R, R, R, R}},
    {-3, {32, 32, 219, 220, 219, 221}, {R, R, R, Y, R, R}},
    {-2, {220, 219, 219, 219, 219, 219}, {R, R, B, B, B, R}},
    {-1, {219, 220, 32, 223, 223, 32, 32, 32, 220}, {Y, Y, Y, Y, R, R, R, R, R}},
    {0, {219, 219, 32, 219, 32, 220}, {W, Y, Y, Y, Y, R}},
    {1, {219, 219, 219, 219, 223, 223}, {W, W, Y, Y, Y, R}},
    {2, {219, 219, 219, 32, 32, 220}, {W, W, Y, Y, R, R}},
    {3, {219, 219, 219, 32, 220, 219, 220, 220}, {Y, Y, Y, Y, Y, Y, Y, R}},
    {4, {223, 220, 32, 32, 223, 223, 223}, {Y, Y, Y, R, R, Y, R}},
    {5, {223, 219, 219, 32, 32}, {Y, Y, Y, Y, Y}},
    {6, {32, 223, 223, 219}, {R, R, R, R}},
    {7, {32, 32, 32, 32, 32, 32, 220}, {R, R, R, R, R, R, R}},
};

void ExpectExplosion(MatchRig& rig, int leftTop) {
    for (const Expected& e : kExplosion) {
        const int row = leftTop + e.offset;
        // With the top at 3 the offsets -5 to -3 fall on rows -2 to 0 and are skipped; with the
        // top at 20 so are 6 and 7, on rows 26 and 27.
        if (row < 1 || row > 25) continue;
        for (std::size_t i = 0; i < e.glyphs.size(); ++i) {
            EXPECT_EQ(rig.Char(2 + static_cast<int>(i), row), e.glyphs[i]) << "offset " << e.offset << " cell " << i;
            EXPECT_EQ(rig.Attr(2 + static_cast<int>(i), row), e.attrs[i]) << "offset " << e.offset << " cell " << i;
        }
        EXPECT_EQ(rig.Char(2 + static_cast<int>(e.glyphs.size()), row), '.') << "nothing beyond, offset " << e.offset;
    }
}

// Fills the screen with a character that the explosion doesn't use, so that a cell it never
// touched can be told from one it blanked. ExpectExplosion relies on this.
void FillScreen(MatchRig& rig) {
    for (int i = 0; i < pc::kCellBytes; i += 2) {
        rig.machine.Cells()[i] = '.';
        rig.machine.Cells()[i + 1] = 0x07;
    }
}

}  // namespace

class Explosion : public ::testing::TestWithParam<int> {};

TEST_P(Explosion, IsDrawnFromItsTableAroundThePaddleAndRowsOffTheScreenAreLeftOut) {
    const int leftTop = GetParam();
    MatchRig rig;
    FillScreen(rig);
    rig.m.rally.leftTop = static_cast<std::int16_t>(leftTop);
    rig.m.DrawExplosion();
    ExpectExplosion(rig, leftTop);
    // Nothing else changed: no row wrapped round, nothing scrolled.
    for (int row = 1; row <= 25; ++row) {
        const int offset = row - leftTop;
        const bool exploded = offset >= -5 && offset <= 7;
        for (int c = exploded ? 11 : 1; c <= 80; ++c) ASSERT_EQ(rig.Char(c, row), '.') << c << "," << row;
        EXPECT_EQ(rig.Char(1, row), '.');
    }
}

INSTANTIATE_TEST_SUITE_P(Tops, Explosion, ::testing::Values(10, 3, 20));
