// The two colour setup screens, opened from the rounds field: the pickers, the
// samples, "test", and "back" into the options screen.
#include <gtest/gtest.h>

#include "tests/shell/options_rig.h"

using shell_test::OptionsRig;

namespace {

// Indexed by the menu item, which counts from 1; entry 0 is only a filler.
constexpr int kMenuRows[] = {0, 3, 8, 14, 20, 23};

// The picker clamps at both ends; the marker stands under the colour's cell.
TEST(ColourPickers, ClampAtBothEndsWithTheMarkerUnderTheBar) {
    using S = shell::GameSettings;
    // Each row sends its group of arrows a number of times: "Left Left Right" once takes colour3
    // from 14 to 13, and five times Left takes colour1 from 2 down to 0, where it stays.
    const struct {
        const char* word;
        int item;  // menu item 1-4
        // A pointer to member lets one loop body read whichever setting the row is about.
        std::int16_t S::*colour;
        const char* arrows;
        int times;
        std::int16_t value;
        int barColumn, markerRow;
    } cases[] = {
        {"QIRM", 1, &S::colour1, "Left", 5, 0, 20, 15},
        {"QIRM", 2, &S::colour2, "Right", 20, 15, 20, 15},
        {"QIRM", 3, &S::colour3, "Left Left Right", 1, 13, 20, 15},
        {"ZEBT", 1, &S::paddle1Colour, "Left", 12, 0, 25, 5},
        {"ZEBT", 2, &S::paddle2Colour, "Right", 9, 15, 25, 5},
        {"ZEBT", 3, &S::ballColour, "Right", 3, 15, 25, 5},
        {"ZEBT", 4, &S::wallColour, "Left Right Right", 1, 2, 25, 5},
    };
    for (const auto& c : cases) {
        OptionsRig rig;
        rig.ToOptions();
        rig.EnterRounds(c.word);
        // The cursor starts on item 1, so item n is n - 1 presses of Down away.
        rig.Keys("Down", c.item - 1);
        rig.Keys("Enter");
        rig.Keys(c.arrows, c.times);
        rig.Run();  // waiting for the next key of the pick
        const std::string name = std::string(c.word) + " item " + std::to_string(c.item);
        EXPECT_EQ(rig.shell.Settings().*c.colour, c.value) << name << ": stored at every step";
        // All sixteen cells under the bar are looked at, so a marker left behind by an earlier
        // step fails too.
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(rig.host.CharAt(c.barColumn + i, c.markerRow), i == c.value ? 24 : ' ') << name << " " << i;
            EXPECT_EQ(rig.Attr(c.barColumn + i, c.markerRow), 0x07) << name << " " << i;
        }
        rig.Keys("Enter");
        // The first letter is enough to tell the words apart: QIRM leads to the prompt's colours
        // and ZEBT to the field's.
        rig.Resume(c.word[0] == 'Q' ? &shell::Shell::PromptColourScreen : &shell::Shell::GameColourScreen);
        EXPECT_EQ(rig.shell.Settings().*c.colour, c.value) << name << ": Enter keeps the colour shown";
        EXPECT_EQ(rig.HighlightedRow(), kMenuRows[c.item]) << name;
    }
}

TEST(ColourSamples, ThePromptSampleInTheThreeColours) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("QIRM");
    rig.Run();
    EXPECT_EQ(rig.shell.Menu().labels[0], "colour1");
    EXPECT_EQ(rig.HighlightedRow(), 3);
    EXPECT_TRUE(rig.Lit()) << "faded in";
    EXPECT_EQ(rig.At(16, 18, 25), "Press Any Key To Continue");
    for (int column = 16; column < 41; ++column) {
        const int k = column - 16;
        // The outermost letters take colour1, their neighbours colour2 and the 21 letters between
        // them colour3.
        const int expected = (k == 0 || k == 24) ? 2 : (k == 1 || k == 23) ? 3 : 14;  // colour1, 2, 3 as they start
        EXPECT_EQ(rig.Attr(column, 18), expected) << column;
    }

    // A pick redraws it at every step; colour 0 makes those letters black on black.
    rig.shell.Settings().colour3 = 5;
    // The pick is left open, so the sample is seen while colour1 goes from 2 through 1 to 0.
    // Columns 17 and 20 then show colour2, still 3, and colour3, set to 5 above.
    rig.Keys("Enter Left Left");
    rig.Resume(&shell::Shell::PromptColourScreen);
    EXPECT_EQ(rig.Attr(16, 18), 0x00);
    EXPECT_EQ(rig.Attr(40, 18), 0x00);
    EXPECT_EQ(rig.Attr(17, 18), 0x03);
    EXPECT_EQ(rig.Attr(20, 18), 0x05);
}

TEST(ColourSamples, TheFieldSampleInTheFourColours) {
    OptionsRig rig;
    rig.ToOptions();
    // Small letters open the same screen as the capitals in the picker cases.
    rig.EnterRounds("zebt");
    rig.Run();
    EXPECT_EQ(rig.shell.Menu().labels[0], "paddle1");
    // The walls are on rows 6 and 23, the paddles are four cells high in columns 2 and 59, and the
    // ball is the one cell at 31,15. Each part has a setting of its own, so a mix-up of two
    // settings shows once their colours differ.
    const auto check = [&](int wall, int paddle1, int paddle2, int ball) {
        for (const int row : {6, 23})
            for (int column = 1; column <= 60; ++column) {
                ASSERT_EQ(rig.host.CharAt(column, row), 220) << column << "," << row;
                ASSERT_EQ(rig.Attr(column, row), wall) << column << "," << row;
            }
        EXPECT_NE(rig.host.CharAt(61, 6), 220) << "sixty cells, no more";
        for (int row = 13; row <= 16; ++row) {
            EXPECT_EQ(rig.host.CharAt(2, row), 219);
            EXPECT_EQ(rig.Attr(2, row), paddle1);
            EXPECT_EQ(rig.host.CharAt(59, row), 219);
            EXPECT_EQ(rig.Attr(59, row), paddle2);
        }
        EXPECT_EQ(rig.host.CharAt(31, 15), 254);
        EXPECT_EQ(rig.Attr(31, 15), ball);
    };
    check(1, 9, 9, 14);                                        // the defaults
    // A finished pick leaves the cursor on its item, so three Downs reach the wall and the three
    // Ups that follow lead back to paddle1.
    rig.Keys("Down Down Down Enter Right Right Right Enter");  // the wall, 1 -> 4
    rig.Keys("Up Up Up Enter Left Enter");                     // paddle1, 9 -> 8
    rig.Resume(&shell::Shell::GameColourScreen);
    check(4, 8, 9, 14);
}

TEST(ColourSamples, TestRunsTheRealPromptTwoRowsUnderTheSample) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("QIRM");
    rig.Keys("Enter Left Enter");  // colour1 2 -> 1
    // Three Downs lead from item 1 to item 4, "test", and Space is the key its prompt waits for.
    rig.Keys("Down Down Down Enter Space");
    rig.Run();
    ASSERT_EQ(rig.prompts.size(), 1u);
    const auto& seen = rig.prompts[0];
    EXPECT_EQ(seen.column, 16);
    EXPECT_EQ(seen.row, 20);
    // A cell's attribute is at 2 * (80 * (row - 1) + column - 1) + 1, so column 16 of row 20 is
    // byte 3071.
    EXPECT_EQ(seen.cells[2 * (80 * 19 + 15) + 1], 0x01) << "the band's first frame lights cell 1 in colour1";
    // The second letter is still dark in that frame, unlike in the sample, where all the letters
    // are coloured at once.
    EXPECT_EQ(seen.cells[2 * (80 * 19 + 16) + 1], 0x00);
    // After the key the screen is drawn again, without the prompt.
    EXPECT_NE(rig.At(16, 20, 25), "Press any key to continue");
    EXPECT_EQ(rig.HighlightedRow(), 20) << "the cursor stays on \"test\"";
}

TEST(ColourScreens, ChangedColoursTakeEffectAtTheNextPrompt) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("QIRM");
    rig.Keys("Enter Right Right Right Enter");  // colour1 2 -> 5
    // Up on item 1 wraps to the far end of the menu, where "back" is.
    rig.Keys("Up Enter");                       // back to the options screen
    // This word leads to one prompt, answered by the Space below, and that prompt must already use
    // the new colour.
    rig.EnterRounds("MOK");
    rig.Keys("Space");
    rig.Run();
    ASSERT_EQ(rig.prompts.size(), 1u);
    // Byte 3899 is the attribute of column 30 on row 25, the first letter of the prompt in its
    // usual place.
    EXPECT_EQ(rig.prompts[0].cells[2 * (80 * 24 + 29) + 1], 0x05);
    EXPECT_EQ(rig.shell.Settings().colour1, 5);
}

}  // namespace
