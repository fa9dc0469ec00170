// Every picture the build carries, checked against the places its role leaves
// free for what the game writes over it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "screen/screen_catalogue.h"
#include "shell/hidden_inputs.h"

namespace {

struct View {
    const std::uint8_t* image;
    std::uint8_t Glyph(int column, int row) const { return image[6 + 2 * (80 * (row - 1) + column - 1)]; }
    std::uint8_t Attr(int column, int row) const { return image[6 + 2 * (80 * (row - 1) + column - 1) + 1]; }
    bool Blank(int column, int row) const { return Glyph(column, row) == 0x20 || Glyph(column, row) == 0xFF; }
};

bool InSet(int n, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [first, last] : ranges)
        if (n >= first && n <= last) return true;
    return false;
}

// The longest label each panel picture must hold at column 71.
int PanelWidth(int n) {
    if (n == 39) return 10;            // "opponents", and a cell to spare
    if (n == 7 || n == 8) return 7;    // "colour1", "paddle1"
    if (n == 33 || n == 36) return 7;  // "players"
    return 8;                          // "previous"
}

class EveryPicture : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(EveryPicture, IsValidAndLeavesItsPlacesFree) {
    const int n = GetParam();
    const View v{screen::ScreenImage(n)};
    EXPECT_EQ(v.image[0] | v.image[1] << 8, 80);
    EXPECT_EQ(v.image[2] | v.image[3] << 8, 25);
    EXPECT_EQ(v.image[4] | v.image[5] << 8, 4000);
    if (!screen::PicturePresent(n)) {
        // Not drawn yet: its slot holds a blank screen.
        for (int i = 6; i < 4006; i += 2) {
            ASSERT_EQ(v.image[i], 0x20) << "cell " << (i - 6) / 2;
            ASSERT_EQ(v.image[i + 1], 0x07) << "cell " << (i - 6) / 2;
        }
        GTEST_SKIP() << "picture " << n << " is not drawn yet";
    }

    static const std::set<int> kGlyphs = {0xB0, 0xB1, 0xB2, 0xC4, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFA, 0xFE, 0xFF};
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const int g = v.Glyph(column, row);
            ASSERT_LT(v.Attr(column, row), 128) << "blink bit at " << column << "," << row;
            ASSERT_TRUE((g >= 32 && g <= 126) || kGlyphs.count(g)) << "glyph " << g << " at " << column << "," << row;
        }

    // The menu labels' places in the right-hand panel: blank, on light grey.
    if (InSet(n, {{7, 8}, {23, 33}, {36, 36}, {39, 39}, {40, 49}})) {
        for (const int row : {3, 8, 14, 20, 23})
            for (int column = 71; column < 71 + PanelWidth(n); ++column) {
                EXPECT_EQ(v.Attr(column, row) >> 4, 7) << "panel at " << column << "," << row;
                EXPECT_TRUE(v.Blank(column, row)) << "panel label place at " << column << "," << row;
            }
    }
    // The gallery's pages and the main menu carry the whole grey panel.
    if (InSet(n, {{23, 32}, {39, 49}})) {
        for (int row = 1; row <= 25; ++row)
            for (int column = 63; column <= 80; ++column)
                ASSERT_EQ(v.Attr(column, row) >> 4, 7) << "panel at " << column << "," << row;
    }
    // The continue prompt's 25 cells: it starts black on black and lights up
    // cell by cell, so nothing of the art may stand there.
    const auto promptFree = [&](int column, int row) {
        for (int k = 0; k < 25; ++k) {
            EXPECT_TRUE(v.Blank(column + k, row)) << "prompt place at " << column + k << "," << row;
            EXPECT_EQ(v.Attr(column + k, row) >> 4, 0) << "prompt place on black at " << column + k << "," << row;
        }
    };
    if (InSet(n, {{6, 6}, {12, 22}, {34, 35}, {37, 38}})) promptFree(30, 25);
    if (InSet(n, {{23, 32}})) promptFree(20, 25);
    if (n == 7) promptFree(16, 20);
    // The introduction caption "Your opponent is:" with a black margin (column
    // 18 and the row below), and the prompt's row black from column 28 to 56 so
    // that no art reads on into the prompt.
    if (InSet(n, {{12, 21}})) {
        const auto black = [&](int column, int row, const char* what) {
            EXPECT_TRUE(v.Blank(column, row)) << what << " at " << column << "," << row;
            EXPECT_EQ(v.Attr(column, row) >> 4, 0) << what << " on black at " << column << "," << row;
        };
        for (int column = 1; column <= 18; ++column) {
            black(column, 1, "caption place");
            black(column, 2, "caption margin");
        }
        for (int column = 28; column <= 56; ++column) black(column, 25, "prompt row");
    }
    // The name entry: request and name from column 52 of rows 5 and 8, on grey
    // (the longest request and a full name end by column 73; the board's right
    // edge stands on column 80).
    if (n == 11)
        for (const int row : {5, 8})
            for (int column = 52; column <= 79; ++column) {
                EXPECT_TRUE(v.Blank(column, row)) << column << "," << row;
                EXPECT_EQ(v.Attr(column, row) >> 4, 7) << column << "," << row;
            }
    // The message board's panel.
    if (n == 10)
        for (int row = 4; row <= 10; ++row)
            for (int column = 4; column <= 35; ++column) {
                EXPECT_TRUE(v.Blank(column, row)) << column << "," << row;
                EXPECT_EQ(v.Attr(column, row) >> 4, 7) << column << "," << row;
            }
    // The closing picture leaves rows 17-25 to the shell that follows.
    if (n == 5)
        for (int row = 17; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                ASSERT_EQ(v.Glyph(column, row), 0x20) << column << "," << row;
                ASSERT_EQ(v.Attr(column, row), 0x07) << column << "," << row;
            }
}

// The places the options screen (33, 36) and the colour setup screens (07, 08)
// write into: blank cells on black.
struct FreeRun {
    int picture, column, row, count;
    const char* what;
};

constexpr FreeRun kFreeRuns[] = {
    {33, 10, 10, 3, "26 - speed and its blank"},
    {33, 1, 14, 55, "speed help line"},
    {33, 11, 16, 4, "rounds"},
    {33, 12, 23, 8, "player 1 up key"},
    {33, 12, 24, 8, "player 1 stop key"},
    {33, 12, 25, 8, "player 1 down key"},
    {33, 26, 23, 8, "player 2 up key"},
    {33, 26, 24, 8, "player 2 stop key"},
    {33, 26, 25, 8, "player 2 down key"},
    {33, 34, 23, 4, "key editor's Back"},
    {36, 10, 10, 3, "26 - speed and its blank"},
    {36, 1, 14, 55, "speed help line"},
    {36, 11, 16, 4, "rounds"},
    {36, 12, 23, 8, "player 1 up key"},
    {36, 12, 24, 8, "player 1 stop key"},
    {36, 12, 25, 8, "player 1 down key"},
    {36, 26, 23, 8, "player 2 up key"},
    {36, 26, 24, 8, "player 2 stop key"},
    {36, 26, 25, 8, "player 2 down key"},
    {36, 34, 23, 4, "key editor's Back"},
    {7, 20, 15, 16, "colour marker"},
    {7, 16, 18, 25, "prompt sample"},
    {7, 16, 20, 25, "test prompt"},
    {8, 25, 5, 16, "colour marker"},
};

TEST(OptionsPictures, LeaveTheGamesPlacesBlankOnBlack) {
    for (const FreeRun& run : kFreeRuns) {
        const View v{screen::ScreenImage(run.picture)};
        for (int column = run.column; column < run.column + run.count; ++column) {
            EXPECT_TRUE(v.Blank(column, run.row)) << run.picture << " " << run.what << " at " << column;
            EXPECT_EQ(v.Attr(column, run.row) >> 4, 0) << run.picture << " " << run.what << " at " << column;
        }
    }
    // The game-colour screen's sample field: walls, paddles and ball go anywhere in it.
    const View eight{screen::ScreenImage(8)};
    for (int row = 6; row <= 23; ++row)
        for (int column = 1; column <= 60; ++column) {
            ASSERT_TRUE(eight.Blank(column, row)) << column << "," << row;
            ASSERT_EQ(eight.Attr(column, row) >> 4, 0) << column << "," << row;
        }
}

TEST(OptionsPictures, OptionsFormHoldsTheChoicesAndTheTrack) {
    for (const int n : {33, 36}) {
        const View v{screen::ScreenImage(n)};
        // The game writes the chosen word in white over this grey text.
        const std::string choices = "[One Player] [Two Players]";
        for (int k = 0; k < static_cast<int>(choices.size()); ++k) {
            EXPECT_EQ(v.Glyph(6 + k, 7), static_cast<std::uint8_t>(choices[k])) << n << " column " << 6 + k;
            if (choices[k] != ' ') {
                EXPECT_EQ(v.Attr(6 + k, 7), 0x08) << n << " column " << 6 + k;
            }
        }
        // The speed track: 25 lines in columns 8-32, the knob's every place.
        for (int column = 8; column <= 32; ++column) {
            EXPECT_EQ(v.Glyph(column, 12), 0xC4) << n << " track at " << column;
            EXPECT_EQ(v.Attr(column, 12) >> 4, 0) << n << " track at " << column;
        }
        EXPECT_NE(v.Glyph(7, 12), 0xC4) << n << ": the track ends at column 8";
        EXPECT_NE(v.Glyph(33, 12), 0xC4) << n << ": the track ends at column 32";
        // The key table's labels, which the key editor rewrites from column 6 and 20.
        for (const int column : {6, 20})
            for (const auto& [row, label] : {std::pair{23, "Up  :"}, {24, "Stop:"}, {25, "Down:"}})
                for (int k = 0; label[k]; ++k)
                    EXPECT_EQ(v.Glyph(column + k, row), static_cast<std::uint8_t>(label[k])) << n << " " << label;
    }
}

TEST(OptionsPictures, ColourBarsHoldTheSixteenColoursWhereThePickersPointAtThem) {
    for (const auto& [n, column, row] : {std::tuple{7, 19, 14}, std::tuple{8, 24, 4}}) {
        const View v{screen::ScreenImage(n)};
        EXPECT_EQ(v.Glyph(column, row), '<') << n;
        EXPECT_TRUE(v.Blank(column + 1, row)) << n << ": colour 0 is a blank cell";
        EXPECT_EQ(v.Attr(column + 1, row) >> 4, 0) << n;
        for (int colour = 1; colour <= 15; ++colour) {
            EXPECT_EQ(v.Glyph(column + 1 + colour, row), 0xDB) << n << " colour " << colour;
            EXPECT_EQ(v.Attr(column + 1 + colour, row), colour) << n << " colour " << colour;
        }
        EXPECT_EQ(v.Glyph(column + 17, row), '>') << n;
    }
}

TEST(Catalogue, OptionsAndAnimationPicturesAreDrawn) {
    for (const int n : {0, 1, 2, 3, 4, 6, 7, 8, 33, 34, 35, 36}) EXPECT_TRUE(screen::PicturePresent(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPicture, ::testing::Range(0, 50),
                         [](const ::testing::TestParamInfo<int>& picture) {
                             return "Picture" + std::string(picture.param < 10 ? "0" : "") +
                                    std::to_string(picture.param);
                         });

TEST(Catalogue, BanksHoldPicturesBackToBack) {
    for (int n = 1; n < 50; ++n) {
        if (n == 10 || n == 23 || n == 37) continue;  // first of a bank
        EXPECT_EQ(screen::ScreenImage(n) - screen::ScreenImage(n - 1), 4006) << n;
    }
}

TEST(Catalogue, TitleMenuCreditsClosingAndHiddenWordPicturesAreDrawn) {
    for (const int n : {5, 9, 37, 38, 39}) EXPECT_TRUE(screen::PicturePresent(n)) << n;
}

TEST(Catalogue, ClosingPictureListsTheHiddenInputs) {
    if (!screen::PicturePresent(5)) GTEST_SKIP();
    const View v{screen::ScreenImage(5)};
    std::string row16;
    for (int column = 1; column <= 80; ++column) row16 += static_cast<char>(v.Glyph(column, 16));
    // As the game holds them, so the picture stays true to the game.
    const std::string word{static_cast<char>(shell::kHiddenLetter1), static_cast<char>(shell::kHiddenLetter2),
                           static_cast<char>(shell::kHiddenLetter3), static_cast<char>(shell::kHiddenLetter4),
                           static_cast<char>(shell::kHiddenLetter5)};
    for (const std::string& input :
         {word, std::to_string(shell::kDeathMatchNumber), std::to_string(shell::kAnimationNumber),
          std::string(shell::kArtGroupWord), std::string(shell::kPromptColourWord), std::string(shell::kGameColourWord),
          std::to_string(shell::kEndProgramNumber)})
        EXPECT_NE(row16.find(input), std::string::npos) << input;
}

TEST(Catalogue, GalleryPortraitsAndBiographiesAreDrawn) {
    for (int n = 23; n <= 32; ++n) EXPECT_TRUE(screen::PicturePresent(n)) << n;
    for (int n = 40; n <= 49; ++n) EXPECT_TRUE(screen::PicturePresent(n)) << n;
}

// Gallery portrait 40 + k is introduction portrait 12 + k moved 6 to 12
// columns to the left: left of the panel every cell is the drawing's.
TEST(Catalogue, EachGalleryPortraitIsItsIntroductionDrawingMovedLeft) {
    for (int k = 0; k < 10; ++k) {
        const View intro{screen::ScreenImage(12 + k)};
        const View gallery{screen::ScreenImage(40 + k)};
        const auto matchesAt = [&](int shift) {
            for (int row = 1; row <= 25; ++row)
                for (int column = 1; column <= 62; ++column)
                    if (gallery.Glyph(column, row) != intro.Glyph(column + shift, row) ||
                        gallery.Attr(column, row) != intro.Attr(column + shift, row))
                        return false;
            return true;
        };
        std::vector<int> shifts;
        for (int shift = 6; shift <= 12; ++shift)
            if (matchesAt(shift)) shifts.push_back(shift);
        EXPECT_EQ(shifts.size(), 1u) << "picture " << 40 + k << " against " << 12 + k;
    }
}
