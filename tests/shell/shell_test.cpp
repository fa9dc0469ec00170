/*
 * Drives the shell from the title through the main menu with keys queued in advance, then checks
 * what is left in the screen cells, the palette, the text cursor and the exit status. A test
 * queues its keys and sets its hooks first and calls Run last, because Run goes on until the
 * program ends or the script is used up. The shell exists only during Run; the machine and the
 * host outlive it and hold what the checks read. Moments in the middle of a run are caught by the
 * host's hooks. The last two tests run no program and look at the settings and their conversion
 * for a match.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include "screen/screen_catalogue.h"
#include "tests/support/test_rig.h"

namespace {

// The whole program under a key script, on virtual time.
struct ProgramRig {
    // Members are built in the order they are declared, so the machine has to come before the host
    // that is given it.
    pc::Machine machine;
    host::HeadlessHost host{machine};
    // Stays empty when the keys run out, which tells a program still waiting for input from one
    // that ended.
    std::optional<int> status;
    shell::Shell* shell = nullptr;
    bool musicStartedBeforeMenu = false;

    void Run() {
        shell::Shell program(machine);
        shell = &program;
        try {
            program.RunProgram();
        } catch (const host::ProgramEnded& end) {
            status = end.status;
        } catch (const host::ScriptExhausted&) {
        }
    }
    // Cells 71-79 of a row as code-page-437 bytes.
    std::string Label(int row) const {
        std::string label;
        for (int column = 71; column <= 79; ++column) label += static_cast<char>(host.CharAt(column, row));
        return label;
    }
    std::string PromptText() const {
        std::string text;
        for (int column = 30; column < 55; ++column) text += static_cast<char>(host.CharAt(column, 25));
        return text;
    }
    int HighlightedRow() const {
        for (const int row : {3, 8, 14, 20, 23})
            if (host.AttributeAt(71, row) == 0x7F) return row;
        return 0;
    }
    bool ShowsPicture(int number) const {
        // Compares the cells the game does not write over (the right half of row 12).
        const std::uint8_t* image = screen::ScreenImage(number) + 6;
        for (int c = 41; c <= 62; ++c) {
            // Row 12 comes after 11 rows of 80 cells at two bytes each, so column 41 starts at
            // byte 2 * (880 + 40) = 1840. The image's six leading bytes have already been skipped.
            const int i = 2 * (80 * 11 + c - 1);
            if (machine.Cells()[i] != image[i] || machine.Cells()[i + 1] != image[i + 1]) return false;
        }
        return true;
    }
    int PaletteLevel() const { return machine.Dac().Entry(63).red; }
};

pc::KeyEvent Key(std::uint8_t c) { return host::CharKey(c); }
const pc::KeyEvent kEnter{pc::chr::kEnter, pc::scan::kEnter}, kDown{pc::chr::kNone, pc::scan::kDown},
    kUp{pc::chr::kNone, pc::scan::kUp};

}  // namespace

TEST(Program, TitleThenMenuThenQuit) {
    ProgramRig rig;
    int titleWaits = 0;
    rig.host.onScriptedKey = [&](host::HeadlessHost&, const host::ScriptedKey&) {
        // The hook runs for the later keys as well, but only the first one arrives at the title.
        if (++titleWaits == 1) {
            EXPECT_EQ(rig.PromptText(), "Press any key to continue");
            EXPECT_TRUE(rig.ShowsPicture(shell::kTitlePicture));
            EXPECT_EQ(rig.PaletteLevel(), 63);
        }
    };
    rig.host.Type(Key(' '));
    // Four steps lead from "play" in row 3 through rows 8, 14 and 20 to "quit" in row 23.
    for (int i = 0; i < 4; ++i) rig.host.Type(kDown);
    rig.host.Type(kEnter);
    rig.Run();
    ASSERT_EQ(rig.status, 0);
    EXPECT_TRUE(rig.ShowsPicture(shell::kClosingPicture));
    EXPECT_EQ(rig.machine.CursorColumn(), 0);
    EXPECT_EQ(rig.machine.CursorRow(), 17);
    EXPECT_TRUE(rig.machine.CursorVisible());
    EXPECT_EQ(rig.PaletteLevel(), 63);
}

TEST(Program, MenuComesUpFadedInWithPlayHighlighted) {
    ProgramRig rig;
    rig.host.Type(Key(' '));
    rig.Run();  // ends waiting at the main menu
    EXPECT_FALSE(rig.status);
    EXPECT_TRUE(rig.ShowsPicture(shell::kMainMenuPicture));
    EXPECT_EQ(rig.Label(3), "play     ");
    EXPECT_EQ(rig.Label(8).substr(0, 7), "options");
    EXPECT_EQ(rig.Label(23).substr(0, 4), "quit");
    EXPECT_EQ(rig.HighlightedRow(), 3);
    EXPECT_EQ(rig.PaletteLevel(), 63);
    EXPECT_FALSE(rig.machine.CursorVisible());
    // Fade out, fade in; fade out, fade in: title and menu.
    int fades = 0;
    const auto& log = rig.host.PaletteLog();
    // A fade is counted when the level reaches 0 or 63 from a different level, so the steps
    // between and repeated entries at either end add nothing. Comparing with the entry before is
    // why the loop starts at 1.
    for (std::size_t i = 1; i < log.size(); ++i)
        if ((log[i].level == 0 || log[i].level == 63) && log[i].level != log[i - 1].level) ++fades;
    EXPECT_EQ(fades, 4);
}

TEST(Program, CursorWrapsBothWays) {
    ProgramRig rig;
    rig.host.Type(Key(' '));
    rig.host.Type(kUp);
    std::vector<int> rows;
    rig.host.onKeyWait = [&](host::HeadlessHost&) { rows.push_back(rig.HighlightedRow()); };
    rig.host.Type(kDown);
    // Capital H and P have the codes 72 and 80, the scan codes of Up and Down, and the menu takes
    // them for those arrows: H wraps from row 3 to 23, and the two Ps lead back to 3 and on to 8.
    rig.host.Type(Key('H'));
    rig.host.Type(Key('P'));
    rig.host.Type(Key('P'));
    rig.Run();
    // Each key wait sees the cursor after the previous key.
    EXPECT_EQ(rows, (std::vector<int>{3, 23, 3, 23, 3, 8}));
}

TEST(Program, CreditsComeBackWithTheCursorOnCredits) {
    ProgramRig rig;
    rig.host.Type(Key(' '));
    for (int i = 0; i < 3; ++i) rig.host.Type(kDown);
    rig.host.Type(kEnter);
    bool sawCredits = false;
    rig.host.onScriptedKey = [&](host::HeadlessHost&, const host::ScriptedKey& k) {
        // The x is used nowhere else in the script, so it marks the moment when the credits wait
        // for their key.
        if (k.key.charCode == 'x') {
            sawCredits = rig.ShowsPicture(shell::kCreditsPicture) && rig.PromptText() == "Press any key to continue";
            EXPECT_EQ(rig.PaletteLevel(), 63);
        }
    };
    rig.host.Type(Key('x'));
    rig.Run();
    EXPECT_TRUE(sawCredits);
    EXPECT_TRUE(rig.ShowsPicture(shell::kMainMenuPicture));
    EXPECT_EQ(rig.HighlightedRow(), 20);
    EXPECT_EQ(rig.PaletteLevel(), 63);
}

TEST(Program, HiddenWordShowsItsPictureAndTheMenuFadesBackWithTheCursorKept) {
    ProgramRig rig;
    rig.host.Type(Key(' '));
    // Starting away from "play" makes a kept cursor different from one put back to the top.
    for (int i = 0; i < 4; ++i) rig.host.Type(kDown);  // the cursor rests on "quit"
    rig.host.TypeText("kazoo");
    bool sawPicture = false;
    rig.host.onScriptedKey = [&](host::HeadlessHost&, const host::ScriptedKey& k) {
        if (k.key.charCode == '!') sawPicture = rig.ShowsPicture(shell::kHiddenWordPicture) && rig.PaletteLevel() == 63;
    };
    rig.host.Type(Key('!'));
    rig.Run();
    EXPECT_FALSE(rig.status) << "only Enter on quit ends the program";
    EXPECT_TRUE(sawPicture);
    EXPECT_TRUE(rig.ShowsPicture(shell::kMainMenuPicture));
    EXPECT_EQ(rig.HighlightedRow(), 23);
    EXPECT_EQ(rig.PaletteLevel(), 63);
}

TEST(Program, BreakKeyEndsWith255) {
    ProgramRig rig;
    rig.host.Type(Key(' '));
    rig.host.BreakNext();
    rig.Run();
    EXPECT_EQ(rig.status, 255);
}

TEST(Program, DefaultSettings) {
    const shell::GameSettings s;
    EXPECT_TRUE(s.onePlayer);
    EXPECT_EQ(s.speed, 15);
    EXPECT_EQ(26 - s.speed, 11);
    EXPECT_EQ(s.rounds, 3);
    EXPECT_EQ(std::string({char(s.keys.p1Up), char(s.keys.p1Stop), char(s.keys.p1Down), char(s.keys.p2Up),
                           char(s.keys.p2Stop), char(s.keys.p2Down)}),
              "qaz852");
    EXPECT_FALSE(s.deathMatch);
    EXPECT_EQ((std::array<int, 3>{s.colour1, s.colour2, s.colour3}), (std::array<int, 3>{2, 3, 14}));
    EXPECT_EQ((std::array<int, 4>{s.paddle1Colour, s.paddle2Colour, s.ballColour, s.wallColour}),
              (std::array<int, 4>{9, 9, 14, 1}));
    EXPECT_EQ(s.errorThreshold, 65);
    // The delay is ten times the speed setting, in milliseconds, so a lower setting gives a faster
    // game.
    EXPECT_EQ(shell::FrameDelay(1), 10);
    EXPECT_EQ(shell::FrameDelay(25), 250);
    EXPECT_EQ(shell::FrameDelay(15), 150);
}

TEST(Program, MatchConfigCarriesTheNineteenValuesInOrder) {
    shell::GameSettings s;
    s.speed = 3;
    s.ballColour = 12;
    s.wallColour = 4;
    s.keys.p2Up = pc::scan::kUp;
    const match::MatchConfig c = shell::MakeMatchConfig(s);
    // The match gets the address of this setting, not a copy, so the settings object must live as
    // long as the configuration that points into it.
    EXPECT_EQ(c.onePlayer, &s.onePlayer);
    EXPECT_EQ(c.frameDelay, 30);
    EXPECT_EQ(c.p2Up, 72);
    EXPECT_EQ(c.ballColour, 12);
    EXPECT_EQ(c.wallColour, 4);
    EXPECT_FALSE(c.matchOver);
    EXPECT_EQ(c.errorThreshold, 65);
}
