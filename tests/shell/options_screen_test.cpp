// The options screen from the main menu: players, the speed slider, the key
// editor, the rounds field with every hidden input, the animation and the
// field's lock step, and the way back.
#include <gtest/gtest.h>

#include "music/music_snapshot.h"
#include "pc/keys.h"
#include "shell/hidden_inputs.h"
#include "tests/shell/options_rig.h"

using shell_test::OptionsRig;

namespace {

// Run stops when the script has no more keys, while the cursor stays in the shell's state. That is
// why the second half can go on with Resume instead of starting again from the title.
TEST(OptionsScreen, PlayersTogglesAndBackReturnsToTheMainMenuOnOptionsWithoutAFade) {
    OptionsRig rig;
    rig.ToOptions();
    rig.Keys("Enter");
    rig.Run();
    EXPECT_FALSE(rig.shell.Settings().onePlayer);
    EXPECT_EQ(rig.At(20, 7, 11), "Two Players");
    EXPECT_EQ(rig.Attr(20, 7), 0x0F);
    EXPECT_EQ(rig.HighlightedRow(), 3) << "the cursor stays on \"players\"";

    rig.Keys("Enter");
    rig.Resume(&shell::Shell::OptionsScreen);
    EXPECT_TRUE(rig.shell.Settings().onePlayer);
    EXPECT_EQ(rig.At(7, 7, 10), "One Player");
    EXPECT_EQ(rig.Attr(7, 7), 0x0F);
    // The screen's own fields as drawn at the default settings.
    EXPECT_EQ(rig.At(10, 10, 2), "11");
    EXPECT_EQ(rig.Attr(10, 10), 0x0F);
    // The knob stands in column speed + 7 and the number shown is 26 - speed, so the default 15
    // puts the knob in column 22 and shows 11.
    EXPECT_EQ(rig.host.CharAt(22, 12), 219);
    EXPECT_EQ(rig.Attr(22, 12), 0x09);
    EXPECT_EQ(rig.At(11, 16, 1), "3");
    EXPECT_EQ(rig.At(12, 23, 1) + rig.At(12, 24, 1) + rig.At(12, 25, 1), "qaz");
    EXPECT_EQ(rig.At(26, 23, 1) + rig.At(26, 24, 1) + rig.At(26, 25, 1), "852");

    const auto fades = rig.host.PaletteLog().size();
    rig.Keys("Up Enter");  // "back"
    rig.Resume(&shell::Shell::OptionsScreen);
    EXPECT_EQ(rig.shell.Menu().cursor, shell::kOptions);
    // The key has to be queued before the pass: the main menu reads it, moves from row 8 to row 14
    // and then stops for want of another key, which Catch swallows.
    rig.Keys("Down");
    rig.Catch([&] { rig.shell.MainMenuPass(); });
    EXPECT_EQ(rig.At(71, 3, 4), "play");
    EXPECT_EQ(rig.HighlightedRow(), 14) << "Down from \"options\"";
    EXPECT_EQ(rig.host.PaletteLog().size(), fades) << "no fade on the way back";
}

// Twenty presses are more than either side has room for: from 15 it takes 14 steps left to reach
// speed 1 and 10 steps right to reach 25, and the surplus must change nothing. The third case goes
// 15, 16, 15, 14, so it shows 26 - 14 = 12 with the knob in column 14 + 7 = 21.
TEST(SpeedEditor, TheKnobStopsAtBothEndsOfTheTrack) {
    const struct {
        const char* keys;
        int times;
        int speed, knobColumn;
        const char* shown;
    } cases[] = {
        {"Left", 20, 1, 8, "25"},
        {"Right", 20, 25, 32, "1"},
        {"Right Left Left", 1, 14, 21, "12"},
        {"Up Down Space", 1, 15, 22, "11"},  // other keys leave the knob
    };
    for (const auto& c : cases) {
        OptionsRig rig;
        rig.ToOptions();
        rig.Keys("Down Enter");
        rig.Keys(c.keys, c.times);
        rig.Keys("Enter");
        rig.Run();
        EXPECT_EQ(rig.shell.Settings().speed, c.speed) << c.keys;
        // Redrawn from its picture with the knob and the number at their places.
        EXPECT_EQ(rig.host.CharAt(c.knobColumn, 12), 219) << c.keys;
        EXPECT_EQ(rig.Attr(c.knobColumn, 12), 0x09) << c.keys;
        EXPECT_EQ(rig.At(10, 10, static_cast<int>(std::string(c.shown).size())), c.shown) << c.keys;
        EXPECT_EQ(rig.HighlightedRow(), 8) << "the cursor stays on \"speed\"";
    }
}

TEST(SpeedEditor, RedrawsTheTrackAndLeavesNoStaleDigit) {
    OptionsRig rig;
    rig.ToOptions();
    rig.Keys("Down Enter Right Right");  // 15 -> 17: "11", "10", "9"
    rig.Run();                           // waiting inside the editor
    EXPECT_EQ(rig.At(1, 14, 55), "(use the arrow keys to move cursor and enter to select)");
    EXPECT_EQ(rig.Attr(1, 14), 0x08);
    // Columns 8 to 32 stand for the speeds 1 to 25. Speed 17 belongs in column 24, and columns 22
    // and 23, which the knob has left, must be plain track again.
    for (int column = 8; column <= 32; ++column) {
        EXPECT_EQ(rig.host.CharAt(column, 12), column == 24 ? 219 : 196) << column;
        EXPECT_EQ(rig.Attr(column, 12), column == 24 ? 0x09 : 0x07) << column;
    }
    // Going from "10" to "9" shortens the number, so the second cell has to be blanked or the old
    // 0 would stay. Inside the editor the number is grey, 0x07; the options screen draws it in
    // 0x0F.
    EXPECT_EQ(rig.At(10, 10, 2), "9 ");
    EXPECT_EQ(rig.Attr(10, 10), 0x07);
    EXPECT_EQ(rig.Attr(11, 10), 0x07);
    EXPECT_EQ(rig.shell.Settings().speed, 17) << "stored at every step";
}

// The arrows and where they lead from each field, and the label lit there.
TEST(KeyEditor, ArrowsMoveBetweenTheFieldsByTheTable) {
    struct Field {
        int column, row;
    };
    // The fields are numbered from 1, as State().keyField counts them, so element 0 is a filler
    // here, in wayTo and in table. Fields 1 to 3 are player 1's keys, 4 to 6 player 2's, and 7 is
    // "Back".
    const Field labels[8] = {{}, {6, 23}, {6, 24}, {6, 25}, {20, 23}, {20, 24}, {20, 25}, {34, 23}};
    // From field 1, the way to each field.
    const char* const wayTo[8] = {"", "", "Down", "Up", "Right", "Right Down", "Right Up", "Left"};
    const char* const arrows[4] = {"Right", "Left", "Up", "Down"};
    // A row is the field being left, a column the arrow in the order of arrows. Row 1 reads: Right
    // to 4, Left to 7, Up wraps to 3, Down to 2. From 7 Up and Down lead nowhere.
    const int table[8][4] = {
        {}, {4, 7, 3, 2}, {5, 5, 1, 3}, {6, 6, 2, 1}, {7, 1, 6, 5}, {2, 2, 4, 6}, {3, 3, 5, 4}, {1, 4, 7, 7},
    };
    for (int from = 1; from <= 7; ++from) {
        for (int a = 0; a < 4; ++a) {
            OptionsRig rig;
            rig.Keys(wayTo[from]);
            rig.Keys(arrows[a]);
            rig.Keys("x");  // not an arrow: moves nothing
            // The editor is entered directly, with no title or menu before it, so the first
            // scripted key is already its own. It starts on field 1, from which wayTo counts.
            rig.Resume(&shell::Shell::KeyEditor);
            const int to = table[from][a];
            const std::string move = std::to_string(from) + " " + arrows[a];
            ASSERT_EQ(rig.shell.State().keyField, to) << move;
            for (int field = 1; field <= 7; ++field)
                EXPECT_EQ(rig.Attr(labels[field].column, labels[field].row), field == to ? 0x0F : 0x07)
                    << move << ", label " << field;
        }
    }
}

// A binding is one byte: the character code, or the scan code when the character code is 0. An
// arrow and a capital letter can therefore share a value, as Right and M share 77, and both then
// show the arrow's name. F1 has scan code 59, which as a character is a semicolon.
TEST(KeyEditor, BindsAnyKeyAndShowsItsName) {
    const pc::KeyEvent right{0, pc::scan::kRight};
    const struct {
        const char* name;
        pc::KeyEvent key;
        std::uint8_t code;
        std::string shown;  // at (12, 23), eight cells
    } cases[] = {
        {"Right arrow", right, 77, "Rt Arw  "},
        {"capital M, the same code", host::CharKey('M'), 77, "Rt Arw  "},
        {"Left arrow", {0, pc::scan::kLeft}, 75, "Lf Arw  "},
        {"Up arrow", {0, pc::scan::kUp}, 72, "Up Arw  "},
        {"Down arrow", {0, pc::scan::kDown}, 80, "Dn Arw  "},
        {"a letter as typed", host::CharKey('w'), 'w', "w       "},
        {"F1, by its scan code", {0, pc::scan::kF1}, pc::scan::kF1, ";       "},
        {"Enter shows nothing", host::CharKey(13), 13, "        "},
    };
    for (const auto& c : cases) {
        OptionsRig rig;
        rig.ToOptions();
        rig.Keys("Up Up Enter");  // "keys"
        rig.Keys("Enter");        // field 1, player 1's up
        // The chosen field binds the next key, so here even Enter is stored as 13 rather than
        // acting as a command.
        rig.host.Type(c.key);
        rig.Run();
        EXPECT_EQ(rig.shell.Settings().keys.p1Up, c.code) << c.name;
        EXPECT_EQ(rig.At(12, 23, 8), c.shown) << c.name;
        if (c.shown[0] != ' ') {
            EXPECT_EQ(rig.Attr(12, 23), 0x0F) << c.name;
        }
        EXPECT_FALSE(rig.machine.CursorVisible()) << c.name;
        EXPECT_EQ(rig.shell.State().keyField, 1) << c.name << ": nothing moves after a capture";
    }
}

TEST(KeyEditor, BindsAllSixAndBackLeavesForTheOptionsMenu) {
    OptionsRig rig;
    rig.ToOptions();
    rig.Keys("Up Up Enter");
    rig.Keys("Enter w Down Enter s Down Enter x");     // player 1: up, stop, down
    // Player 2 is bound from the bottom: Right leads from field 3 to 6, then Up to 5 and 4. The
    // last Up follows an Enter, so it is captured as 72, the code of H, and moves nothing; the
    // next Right leads from 4 to "Back".
    rig.Keys("Right Enter i Up Enter k Up Enter Up");  // player 2: down, stop, and the Up arrow for up
    rig.Keys("Right Enter");                           // "Back"
    rig.Run();
    const auto& keys = rig.shell.Settings().keys;
    EXPECT_EQ(std::string({char(keys.p1Up), char(keys.p1Stop), char(keys.p1Down)}), "wsx");
    EXPECT_EQ(std::string({char(keys.p2Up), char(keys.p2Stop), char(keys.p2Down)}), "Hki");
    EXPECT_EQ(rig.shell.State().keyField, 8);
    // Back on the options menu, redrawn with the new names.
    EXPECT_EQ(rig.HighlightedRow(), 20);
    EXPECT_EQ(rig.At(12, 23, 1) + rig.At(12, 24, 1) + rig.At(12, 25, 1), "wsx");
    EXPECT_EQ(rig.At(26, 23, 6), "Up Arw");
    EXPECT_EQ(rig.At(26, 24, 1) + rig.At(26, 25, 1), "ki");
}

// What each entry of the rounds field does, typed from the main menu.
TEST(RoundsField, EveryEntryAndHiddenInput) {
    // A $ marks a hexadecimal entry: $1f is 16 + 15 = 31, and $1E2 is 256 + 224 + 2 = 482, which
    // switches the death match on just as the decimal form does. Only four characters are taken,
    // so "12345" counts as 1234. A leading blank is accepted, a trailing one is not, and empty,
    // zero or unreadable entries end with 3 rounds.
    const struct {
        std::string entry;
        const char* after;  // keys for what the entry opens
        std::int16_t rounds;
        bool deathMatch;
        int prompts;  // continue prompts at (30, 25)
        int picture;  // shown under the prompt, or -1
        int menuRow;  // the options cursor afterwards
    } cases[] = {
        {"7", "", 7, false, 0, -1, 14},
        {" 12", "", 12, false, 0, -1, 14},
        {"-5", "", -5, false, 0, -1, 14},
        {"$1f", "", 31, false, 0, -1, 14},
        {"", "", 3, false, 0, -1, 14},
        {"0", "", 3, false, 0, -1, 14},
        {"-0", "", 3, false, 0, -1, 14},
        {"x", "", 3, false, 0, -1, 14},
        {"12 ", "", 3, false, 0, -1, 14},
        {"12345", "", 1234, false, 0, -1, 14},
        {"$270F", "", 624, false, 0, -1, 14},  // four characters: $270, so 9999 is only reached in decimal
        {"482", "", 3, true, 0, -1, 14},
        {"$1E2", "", 3, true, 0, -1, 14},
        {"mok", "Space", 3, false, 1, shell::kArtGroupPicture, 14},
        {"qirm", "Up Enter", 3, false, 0, -1, 3},
        {"ZeBt", "Up Enter", 3, false, 0, -1, 3},
    };
    for (const auto& c : cases) {
        OptionsRig rig;
        rig.ToOptions();
        rig.EnterRounds(c.entry);
        rig.Keys(c.after);
        rig.Run();
        const std::string name = "\"" + c.entry + "\"";
        ASSERT_FALSE(rig.status) << name;
        EXPECT_EQ(rig.shell.Settings().rounds, c.rounds) << name;
        EXPECT_EQ(rig.shell.Settings().deathMatch, c.deathMatch) << name;
        const std::string shown = std::to_string(c.rounds);
        EXPECT_EQ(rig.At(11, 16, static_cast<int>(shown.size())), shown) << name << ": shown on the redrawn screen";
        EXPECT_EQ(rig.Attr(11, 16), 0x0F) << name;
        EXPECT_FALSE(rig.machine.CursorVisible()) << name;
        EXPECT_EQ(rig.HighlightedRow(), c.menuRow) << name;
        EXPECT_EQ(rig.shell.Menu().labels[0], "players") << name;
        EXPECT_TRUE(rig.Lit()) << name << ": the options screen is lit again";
        EXPECT_FALSE(rig.shell.State().fadeInPending) << name;
        ASSERT_EQ(static_cast<int>(rig.prompts.size()), c.prompts) << name;
        if (c.picture >= 0) {
            EXPECT_TRUE(OptionsRig::Shows(rig.prompts[0].cells, c.picture, {25})) << name;
        }
        // The skipped rows are those the program writes into: the labels in 3, 8, 14, 20 and 23,
        // the players in 7, the speed in 10 and 12, the rounds in 16 and the key names in 23 to
        // 25. The death match has an options picture of its own.
        EXPECT_TRUE(OptionsRig::Shows(rig.machine.Cells(),
                                      c.deathMatch ? shell::kDeathMatchOptionsPicture : shell::kOptionsPicture,
                                      {3, 7, 8, 10, 12, 14, 16, 20, 23, 24, 25}))
            << name;
    }
}

TEST(RoundsField, EachRefusedWordInAnyCaseShowsItsPictureAndLeavesThreeRounds) {
    for (const std::string_view word : shell::kRefusedWords) {
        std::string typed(word);
        // Turns every second letter into lower case; the arithmetic counts on capitals in the
        // list. Since entryText must equal the listed word afterwards, the field has to store
        // capitals whatever was typed.
        for (std::size_t i = 1; i < typed.size(); i += 2) typed[i] = static_cast<char>(typed[i] - 'A' + 'a');
        OptionsRig rig;
        rig.ToOptions();
        // The default is already 3, so the count starts from 5 to make the 3 expected below a real
        // change.
        rig.shell.Settings().rounds = 5;
        rig.EnterRounds(typed);
        rig.Keys("Space");
        rig.Run();
        EXPECT_EQ(rig.shell.State().entryText, word);
        EXPECT_EQ(rig.shell.Settings().rounds, 3) << typed;
        ASSERT_EQ(rig.prompts.size(), 1u) << typed;
        EXPECT_TRUE(OptionsRig::Shows(rig.prompts[0].cells, shell::kRefusedWordPicture, {25})) << typed;
        EXPECT_TRUE(rig.Lit()) << typed;
    }
}

TEST(RoundsField, TheFieldIsTypedInBlueOnGreyWithTheCursorShown) {
    OptionsRig rig;
    rig.ToOptions();
    rig.Keys("Down Down Enter");
    rig.Text("ab");
    rig.Run();  // waiting for the third key
    EXPECT_EQ(rig.At(11, 16, 4), "AB  ");
    for (int column = 11; column <= 14; ++column) EXPECT_EQ(rig.Attr(column, 16), 0x79) << column;
    EXPECT_TRUE(rig.machine.CursorVisible());
    // The machine counts columns and rows from 0, the rig's helpers from 1. After two characters
    // the cursor waits in column 11 + 2 = 13.
    EXPECT_EQ(rig.machine.CursorColumn() + 1, 13);
    EXPECT_EQ(rig.machine.CursorRow() + 1, 16);
}

TEST(RoundsField, NineNineNineNineSaysFarewellAndEndsOnACleanScreen) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("9999");
    rig.Keys("Space");
    rig.Run();
    // An empty status does not equal 0, so this also fails if the program merely ran out of keys.
    ASSERT_EQ(rig.status, 0);
    ASSERT_EQ(rig.prompts.size(), 1u);
    EXPECT_TRUE(OptionsRig::Shows(rig.prompts[0].cells, shell::kFarewellPicture, {25}));
    for (int i = 0; i < pc::kCellBytes; i += 2) {
        ASSERT_EQ(rig.machine.Cells()[i], ' ') << "cell " << i / 2;
        ASSERT_EQ(rig.machine.Cells()[i + 1], 0x07) << "cell " << i / 2;
    }
    EXPECT_TRUE(rig.machine.CursorVisible());
    EXPECT_EQ(rig.machine.CursorColumn(), 0);
    EXPECT_EQ(rig.machine.CursorRow(), 0);
    EXPECT_TRUE(rig.Lit());
    // The music's exit handler ran: silent, and the timer given back.
    EXPECT_FALSE(rig.shell.Music().Inspect().playing);
    EXPECT_EQ(rig.machine.GetTimerVector(), pc::Machine::BiosTimerVector());
}

TEST(RoundsField, FourEightyTwoAgainSwitchesTheDeathMatchOff) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("482");
    rig.Keys("Enter");
    rig.Text("482");
    rig.Keys("Enter");
    rig.Run();
    EXPECT_FALSE(rig.shell.Settings().deathMatch);
    EXPECT_EQ(rig.shell.Settings().rounds, 3);
}

// Pictures 01 and 00 alternate, with 02, 03, 04 after every fourth pair; a
// key is noticed only at the end of a pair or of the run, and is not read.
TEST(Animation, LoopsTwoPicturesWithTheRunAfterEveryFourthPairUntilAKey) {
    const std::vector<int> order = {1, 0, 1, 0, 1, 0, 1, 0, 2, 3, 4, 1, 0, 1, 0};
    // A key during hold 1 is noticed after hold 2, the end of the pair. Hold 8 also ends a pair,
    // but the fourth one, and the run plays before the key counts, so the animation stops after
    // hold 11, as it does for a key in hold 9. Hold 12 opens a new pair, which ends with 13.
    const struct {
        std::size_t keyDuringHold;  // the key arrives while this hold (from 1) lasts
        std::size_t holds;
    } cases[] = {{1, 2}, {8, 11}, {9, 11}, {12, 13}};
    for (const auto& c : cases) {
        OptionsRig rig;
        rig.Keys("Space");
        rig.shell.StartUp();
        rig.shell.Settings().speed = 4;                     // frameDelay 40 ms: each picture stays 600 ms
        std::vector<std::pair<bool, std::uint32_t>> holds;  // shows the picture expected, how long
        rig.host.onSleep = [&](host::HeadlessHost& h, std::uint32_t us) {
            if (us == 20000) return;  // the fades' steps
            // Taken before the new entry is added, so the first hold is compared with order[0]. A
            // hold beyond the list counts as a wrong picture instead of reading past its end.
            const std::size_t n = holds.size();
            // The picture stands while it is held; the key comes during the hold.
            holds.emplace_back(n < order.size() && OptionsRig::Shows(h.Machine().Cells(), order[n]), us);
            if (holds.size() == c.keyDuringHold) h.Machine().PushKey(pc::KeyEvent{0, pc::scan::kDown});
        };
        rig.Keys("Down Down Enter");
        // Hexadecimal 40 is 4 * 16 = 64, the number that starts the animation.
        rig.Text("$40");
        rig.Keys("Enter");
        rig.Catch([&] { rig.shell.EnterOptions(); });
        ASSERT_EQ(holds.size(), c.holds) << "key during hold " << c.keyDuringHold;
        for (std::size_t i = 0; i < holds.size(); ++i) {
            EXPECT_TRUE(holds[i].first) << i;
            EXPECT_EQ(holds[i].second, 600000u) << i;
        }
        EXPECT_EQ(rig.HighlightedRow(), 20) << "the key was left for the options menu, which went Down";
        EXPECT_EQ(rig.shell.Settings().rounds, 3);
    }
}

// The animation switches the field off; the next choice of "rounds" only
// switches it on again; the one after opens it.
TEST(Animation, TheRoundsFieldIsLockedForOneChoiceAfterIt) {
    OptionsRig rig;
    rig.ToOptions();
    rig.EnterRounds("64");
    // Due 30 seconds into virtual time, so the animation is already running when the key comes.
    rig.host.TypeAt(30'000'000, host::CharKey(' '));  // stops the animation
    rig.Run();
    EXPECT_EQ(rig.shell.Settings().rounds, 3);
    EXPECT_EQ(rig.At(11, 16, 2), "3 ");
    EXPECT_FALSE(rig.shell.State().roundsEntryEnabled);
    EXPECT_TRUE(rig.shell.State().roundsEntryLock);
    EXPECT_TRUE(rig.Lit()) << "faded in again";
    EXPECT_EQ(rig.HighlightedRow(), 14);

    rig.Keys("Enter");  // no field: the screen is only drawn again
    rig.Resume(&shell::Shell::OptionsScreen);
    // The two flags swap together: the animation leaves the entry disabled and locked, and this
    // one choice reverses both without reading a number.
    EXPECT_TRUE(rig.shell.State().roundsEntryEnabled);
    EXPECT_FALSE(rig.shell.State().roundsEntryLock);
    EXPECT_EQ(rig.shell.Settings().rounds, 3);
    EXPECT_EQ(rig.host.ScriptLeft(), 0u);

    rig.Keys("Enter");
    rig.Text("7");
    rig.Keys("Enter");
    rig.Resume(&shell::Shell::OptionsScreen);
    EXPECT_EQ(rig.shell.Settings().rounds, 7);
    EXPECT_EQ(rig.At(11, 16, 1), "7");
}

}  // namespace
