// Death match: the space bar fires shots from the right paddle at the left
// one; eleven hits blow it up and win the rally for the right side.
#include "match/match.h"

namespace match {

namespace {

struct Segment {
    std::uint8_t foreground;
    std::uint8_t background;
    const char* glyphs;  // code page 437 bytes
};

struct ExplosionRow {
    int rowOffset;  // from the left paddle's top row
    Segment segments[5];
};

constexpr std::uint8_t kRed = screen::kRed;
constexpr std::uint8_t kYellow = screen::kYellow;
constexpr std::uint8_t kWhite = screen::kWhite;
constexpr std::uint8_t kBlack = screen::kBlack;

// Each row starts on the paddle's column; 32 space, 219 full, 220 lower half,
// 221 left half, 223 upper half block.
const ExplosionRow kExplosion[] = {
    {-5, {{kRed, kBlack, "    \xDC"}}},
    {-4, {{kRed, kBlack, "   \xDC\xDC"}}},
    {-3, {{kRed, kBlack, "  \xDB"}, {kYellow, kRed, "\xDC"}, {kRed, kBlack, "\xDB\xDD"}}},
    {-2, {{kRed, kBlack, "\xDC\xDB"}, {kYellow, kBlack, "\xDB\xDB\xDB"}, {kRed, kBlack, "\xDB"}}},
    {-1, {{kYellow, kRed, "\xDB\xDC \xDF"}, {kRed, kBlack, "\xDF   \xDC"}}},
    {0, {{kWhite, kBlack, "\xDB"}, {kYellow, kRed, "\xDB \xDB "}, {kRed, kBlack, "\xDC"}}},
    {1, {{kWhite, kBlack, "\xDB\xDB"}, {kYellow, kRed, "\xDB\xDB\xDF"}, {kRed, kBlack, "\xDF"}}},
    {2, {{kWhite, kBlack, "\xDB\xDB"}, {kYellow, kRed, "\xDB "}, {kRed, kBlack, " \xDC"}}},
    {3, {{kYellow, kRed, "\xDB\xDB\xDB \xDC\xDB\xDC"}, {kRed, kBlack, "\xDC"}}},
    {4, {{kYellow, kRed, "\xDF\xDC "}, {kRed, kBlack, " \xDF"}, {kYellow, kRed, "\xDF"}, {kRed, kBlack, "\xDF"}}},
    {5, {{kYellow, kRed, "\xDF\xDB\xDB  "}}},
    {6, {{kRed, kBlack, " \xDF\xDF\xDB"}}},
    {7, {{kRed, kBlack, "      \xDC"}}},
};

}  // namespace

void Match::FireShot() {
    // The lowest free slot; with all ten in flight the press fires nothing.
    for (ShotSlot& shot : rally.shots) {
        if (shot.shotState) continue;
        shot.shotState = true;
        shot.shotX = 72;
        shot.shotY = static_cast<std::int16_t>(rally.rightTop + 2);  // the right paddle's third cell
        return;
    }
}

void Match::AdvanceShots() {
    // Shots are written in whatever colours are current: the walls' colour
    // left by the previous frame, or the score line's grey in the first frame.
    for (ShotSlot& shot : rally.shots) {
        if (!shot.shotState) continue;
        shot.shotX = static_cast<std::int16_t>(shot.shotX - 2);  // twice the ball's speed
        if (shot.shotX < 2) {
            shot.shotState = false;
            // Deliberate: this can cut a gap into the left paddle until it is redrawn.
            PutAt(2, shot.shotY, ' ');
            PutAt(1, shot.shotY, ' ');
            // The hit test takes the paddle's rows as they are now, at the removal.
            if (shot.shotY >= rally.leftTop && shot.shotY < rally.leftTop + kPaddleCells) {
                rally.leftHealth = static_cast<std::int16_t>(rally.leftHealth - 10);
                // Deliberate: only a health below 0 destroys, so it takes eleven hits.
                if (rally.leftHealth < 0 && !rally.leftDestroyed) {
                    rally.leftDestroyed = true;
                    DrawExplosion();
                    console_.WaitMs(static_cast<std::uint16_t>(config.frameDelay * 75));
                }
            }
        } else if (!rally.leftDestroyed) {
            PutAt(shot.shotX, shot.shotY, kShotGlyph);
            PutAt(shot.shotX + 2, shot.shotY, ' ');
        }
    }
}

void Match::DrawExplosion() {
    for (const ExplosionRow& row : kExplosion) {
        const int screenRow = rally.leftTop + row.rowOffset;
        // Rows that would fall off the screen are left out.
        if (screenRow < 1 || screenRow > pc::kRows) continue;
        console_.MoveCursor(kLeftPaddleColumn, screenRow);
        for (const Segment& segment : row.segments) {
            if (segment.glyphs == nullptr) break;
            console_.SetForeground(segment.foreground);
            console_.SetBackground(segment.background);
            console_.PutText(segment.glyphs);
        }
    }
}

}  // namespace match
