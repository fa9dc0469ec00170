// The opponents gallery, played from the main menu on the headless host.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "pc/keys.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"

namespace {

const pc::KeyEvent kEnter = host::CharKey(pc::chr::kEnter);
// An extended key has a zero character and carries its meaning in the scan code.
const pc::KeyEvent kUp{0, pc::scan::kUp};
const pc::KeyEvent kDown{0, pc::scan::kDown};
const pc::KeyEvent kTitleKey = host::CharKey(' ');
const pc::KeyEvent kAnyKey = host::CharKey('x');  // the key that ends a biography's prompt

// Portraits and biography pages in ladder order.
constexpr int kPortraits[10] = {45, 46, 42, 43, 44, 47, 41, 40, 49, 48};
// Entry n belongs to the same opponent as entry n of kPortraits, so the two arrays must be changed
// together.
constexpr int kBiographies[10] = {28, 29, 25, 26, 27, 30, 24, 23, 32, 31};
// The gallery has four labels and uses the first four rows; the fifth belongs to the main menu.
constexpr int kLabelRows[5] = {3, 8, 14, 20, 23};
const char* const kGalleryLabels[4] = {"next", "previous", "info", "back"};

// Plays one run of the whole program from queued keys. The constructor queues the way in, a key
// for the title and then Down, Down, Enter; a test adds its own keys and hooks and calls Run after
// that.
struct GalleryRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    // Set only if the program ended by itself; it stays empty when the keys ran out first.
    std::optional<int> status;
    // Length of the palette log at the main menu. A test must set it from a key hook before
    // FadedSinceMenu can tell anything.
    std::size_t paletteStepsAtMenu = 0;

    GalleryRig() {
        host.Type(kTitleKey);
        host.Type(kDown);
        host.Type(kDown);
        host.Type(kEnter);  // "opponents"
    }
    void Keys(std::initializer_list<pc::KeyEvent> keys) {
        for (const auto& key : keys) host.Type(key);
    }
    void Run() {
        // The shell is gone when Run returns, so the checks read the machine and the host, which
        // live on in the rig.
        shell::Shell program(machine);
        // Running out of keys is the usual end here: the host throws at the wait, and the screen
        // stays as the last key left it.
        try {
            program.RunProgram();
        } catch (const host::ProgramEnded& end) {
            status = end.status;
        } catch (const host::ScriptExhausted&) {
        }
    }

    std::string Text(int column, int row, int length) const {
        std::string text;
        for (int c = column; c < column + length; ++c) text += static_cast<char>(host.CharAt(c, row));
        return text;
    }
    // The row of the white label, 0 if none.
    int HighlightedRow() const {
        // The first letter's attribute is enough, since the chosen label is 0x7F and the others
        // are 0x70.
        for (const int row : kLabelRows)
            if (host.AttributeAt(71, row) == 0x7F) return row;
        return 0;
    }
    bool GalleryLabelsShown() const {
        for (int item = 0; item < 4; ++item) {
            const std::string label = kGalleryLabels[item];
            if (Text(71, kLabelRows[item], static_cast<int>(label.size())) != label) return false;
        }
        return true;
    }
    // The picture on the screen, judged by every cell the gallery does not
    // write: all but the four labels (the empty fifth must show the picture)
    // and, on a biography page, the prompt. 0 when none matches.
    int ShownPicture() const {
        for (int n = 0; n < screen::kPictureCount; ++n) {
            // The cells begin six bytes into the image.
            const std::uint8_t* cells = screen::ScreenImage(n) + 6;
            bool same = true;
            for (int row = 1; row <= 25 && same; ++row)
                for (int column = 1; column <= 80 && same; ++column) {
                    // Columns 20 to 44 of row 25 are passed over on portraits as well, where no
                    // prompt stands, so one rule serves both kinds of page.
                    bool written = row == 25 && column >= 20 && column < 45;
                    for (int item = 0; item < 4; ++item)
                        written = written || (row == kLabelRows[item] && column >= 71 &&
                                              column < 71 + static_cast<int>(std::string(kGalleryLabels[item]).size()));
                    if (written) continue;
                    // Columns and rows count from 1 but bytes from 0: column 71 of row 3 starts at
                    // 2 * (160 + 70) = 460.
                    const int i = 2 * (80 * (row - 1) + column - 1);
                    // The first cell that differs ends both loops, as each tests same.
                    same = machine.Cells()[i] == cells[i] && machine.Cells()[i + 1] == cells[i + 1];
                }
            if (same) return n;
        }
        return 0;
    }
    // Whether columns first..last of every row show picture n.
    bool Shows(int n, int first, int last) const {
        const std::uint8_t* cells = screen::ScreenImage(n) + 6;
        for (int row = 1; row <= 25; ++row)
            for (int column = first; column <= last; ++column) {
                const int i = 2 * (80 * (row - 1) + column - 1);
                if (machine.Cells()[i] != cells[i] || machine.Cells()[i + 1] != cells[i + 1]) return false;
            }
        return true;
    }
    // Any palette change since the main menu first came up.
    bool FadedSinceMenu() const { return host.PaletteLog().size() != paletteStepsAtMenu; }
};

}  // namespace

TEST(Gallery, NextWalksTheLadderInOrderAndStopsAtTheTop) {
    GalleryRig rig;
    // Nine Enters lead from the first portrait to the tenth; the tenth Enter must change nothing.
    for (int i = 0; i < 10; ++i) rig.host.Type(kEnter);
    std::vector<int> shown;
    int mainMenuWaits = 3;  // Down, Down, Enter on "opponents"
    rig.host.onKeyWait = [&](host::HeadlessHost&) {
        if (mainMenuWaits > 0) {
            // The mark is taken at the third wait, just before Enter opens the gallery, so the
            // fades of the start-up do not count.
            if (--mainMenuWaits == 0) rig.paletteStepsAtMenu = rig.host.PaletteLog().size();
            return;
        }
        shown.push_back(rig.ShownPicture());
        EXPECT_TRUE(rig.GalleryLabelsShown());
        EXPECT_EQ(rig.HighlightedRow(), 3) << "the cursor stays on next";
        EXPECT_FALSE(rig.machine.CursorVisible());
    };
    rig.Run();
    // One wait per portrait, the last one twice.
    std::vector<int> expected(std::begin(kPortraits), std::end(kPortraits));
    expected.push_back(kPortraits[9]);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(rig.FadedSinceMenu());
}

// The two kinds of movement end differently: past either end of the ladder the portrait stays,
// while the menu cursor wraps between next and back.
TEST(Gallery, MenuMovesAndStopsAtBothEnds) {
    struct Case {
        const char* what;
        std::vector<pc::KeyEvent> keys;
        int portrait;
        int highlightedRow;
    };
    // Ten Enters and one previous must end on the ninth portrait, index 8. That shows the surplus
    // Enter at the top is not counted, or previous would still show the tenth.
    const std::vector<Case> cases = {
        {"previous at the first", {kDown, kEnter}, kPortraits[0], 8},
        {"next, next, previous", {kEnter, kEnter, kDown, kEnter}, kPortraits[1], 8},
        {"previous after a walk to the top",
         {kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kDown, kEnter},
         kPortraits[8],
         8},
        {"Up on next goes to back", {kUp}, kPortraits[0], 20},
        {"Down on back goes to next", {kUp, kDown}, kPortraits[0], 3},
        {"capital P moves like Down", {host::CharKey('P')}, kPortraits[0], 8},
        {"other keys change nothing", {host::CharKey('q'), host::CharKey(' ')}, kPortraits[0], 3},
    };
    for (const Case& c : cases) {
        GalleryRig rig;
        for (const auto& key : c.keys) rig.host.Type(key);
        rig.Run();
        EXPECT_EQ(rig.ShownPicture(), c.portrait) << c.what;
        EXPECT_EQ(rig.HighlightedRow(), c.highlightedRow) << c.what;
        EXPECT_TRUE(rig.GalleryLabelsShown()) << c.what;
    }
}

TEST(Gallery, InfoShowsEachBiographyWithTheMenuAndPromptThenThePortraitAgain) {
    GalleryRig rig;
    // On every rung: info, a key, then back up to next and on.
    for (int position = 1; position <= 10; ++position) {
        // Two Downs lead from next to info, and the cursor is still on info after the prompt, so
        // two Ups are needed before Enter can move on.
        rig.Keys({kDown, kDown, kEnter, kAnyKey});
        if (position < 10) rig.Keys({kUp, kUp, kEnter});
    }
    std::vector<int> biographies;
    std::vector<int> portraitsAfter;
    bool awaitingPortrait = false;
    // The two hooks take turns. This one sees the biography at the moment its closing key is
    // delivered and raises the flag; the next key wait then records the portrait that came back
    // and lowers it, so other waits add nothing.
    rig.host.onScriptedKey = [&](host::HeadlessHost&, const host::ScriptedKey& key) {
        // In this script x is typed only at the prompts, so its character code picks out the right
        // moments.
        if (key.key.charCode != kAnyKey.charCode) return;
        // The key that ends the prompt: the biography page is up.
        biographies.push_back(rig.ShownPicture());
        EXPECT_TRUE(rig.GalleryLabelsShown());
        EXPECT_EQ(rig.HighlightedRow(), 14);
        EXPECT_EQ(rig.Text(20, 25, 25), "Press any key to continue");
        awaitingPortrait = true;
    };
    rig.host.onKeyWait = [&](host::HeadlessHost&) {
        if (!awaitingPortrait) return;
        awaitingPortrait = false;
        portraitsAfter.push_back(rig.ShownPicture());
        EXPECT_EQ(rig.HighlightedRow(), 14) << "the cursor is still on info";
    };
    rig.Run();
    EXPECT_EQ(biographies, std::vector<int>(std::begin(kBiographies), std::end(kBiographies)));
    EXPECT_EQ(portraitsAfter, std::vector<int>(std::begin(kPortraits), std::end(kPortraits)));
}

TEST(Gallery, BackReturnsToTheMenuOnOpponentsWithoutAFade) {
    GalleryRig rig;
    // The cursor stays on next while walking, so a single Up wraps to back.
    rig.Keys({kEnter, kEnter, kUp, kEnter});  // two rungs up, then back
    rig.host.onKeyWait = [&](host::HeadlessHost&) {
        // 0 stands for not set, so the length is taken at the first wait and kept, provided the
        // log is not empty by then.
        if (rig.paletteStepsAtMenu == 0) rig.paletteStepsAtMenu = rig.host.PaletteLog().size();
    };
    rig.Run();
    // The labels start further right, at column 71, so these columns must match cell for cell.
    EXPECT_TRUE(rig.Shows(shell::kMainMenuPicture, 1, 62));
    EXPECT_EQ(rig.Text(71, 14, 9), "opponents");
    EXPECT_EQ(rig.HighlightedRow(), 14);
    EXPECT_EQ(rig.Text(71, 3, 4), "play");
    EXPECT_FALSE(rig.FadedSinceMenu());
    // 63 is the highest value of a 6-bit component, so the screen has not been left dark.
    EXPECT_EQ(rig.machine.Dac().Entry(63).red, 63);
}

TEST(Gallery, ASecondVisitStartsAtTheFirstOpponentOnNext) {
    GalleryRig rig;
    // The visit is left with another rung and another menu item current, so a start that kept
    // either would show.
    rig.Keys({kEnter, kEnter, kEnter, kDown, kDown, kEnter, kAnyKey});  // fourth rung, info
    rig.Keys({kDown, kEnter});                                          // back
    // The main menu's cursor is still on opponents, so Enter alone opens the gallery again.
    rig.Keys({kEnter});                                                 // opponents again
    rig.Run();
    EXPECT_EQ(rig.ShownPicture(), kPortraits[0]);
    EXPECT_EQ(rig.HighlightedRow(), 3);
    EXPECT_TRUE(rig.GalleryLabelsShown());
}
