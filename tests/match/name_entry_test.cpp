// The players' names: prompts on the name-entry picture and the line editor.
#include "tests/support/match_rig.h"

using namespace testing_match;

namespace {

// Builds a match rig that starts dark and takes a snapshot at each key wait, so a test can look at
// the screen as it stood before a given key was read. The hook captures this, so a rig has to stay
// where it was built.
struct NameRig : MatchRig {
    explicit NameRig(bool one = true) : MatchRig(one) {
        fader.FadeOut();
        host.onKeyWait = [this](host::HeadlessHost&) { waits.push_back({At(52, 5, 22), At(52, 8, 20), Lit(machine)}); };
    }
    struct Seen {
        std::string prompt, entry;
        bool lit;
    };
    std::vector<Seen> waits;
};

}  // namespace

TEST(NameEntry, OnePlayerTypesTheRightNameOnThePictureBetweenAFadeInAndOut) {
    NameRig rig;
    rig.m.state.leftName = "keep";
    rig.host.TypeText("Zed\r");
    rig.m.EnterNames();
    EXPECT_EQ(rig.m.state.rightName, "Zed");
    EXPECT_EQ(rig.m.state.leftName, "keep");
    ASSERT_FALSE(rig.waits.empty());
    EXPECT_EQ(rig.waits[0].prompt.substr(0, 15), "Enter Your Name");
    EXPECT_EQ(rig.waits[0].entry.substr(0, 2), ": ");
    EXPECT_TRUE(rig.waits[0].lit);
    EXPECT_EQ(rig.Attr(52, 5), 0x7F);
    EXPECT_EQ(rig.At(54, 8, 3), "Zed");
    EXPECT_EQ(rig.Attr(54, 8), 0x7F);
    EXPECT_FALSE(Lit(rig.machine));
}

TEST(NameEntry, TwoPlayersTypeBothNamesTheSecondPromptOnTheFreshPictureWithoutAFade) {
    NameRig rig(false);
    rig.host.TypeText("Ann\rBob\r");
    const std::size_t fadesBefore = rig.host.PaletteLog().size();
    rig.m.EnterNames();
    EXPECT_EQ(rig.m.state.leftName, "Ann");
    EXPECT_EQ(rig.m.state.rightName, "Bob");
    // The hook runs once per key read even though the keys are queued beforehand: Ann and Enter
    // are waits 0 to 3, Bob and Enter waits 4 to 7.
    ASSERT_EQ(rig.waits.size(), 8u);
    EXPECT_EQ(rig.waits[0].prompt, "Enter Player ONEs Name");
    EXPECT_EQ(rig.waits[4].prompt, "Enter Player TWOs Name");
    // The first name is gone from the fresh picture; the second prompt is lit throughout.
    const std::uint8_t* picture = screen::ScreenImage(match::kNameBackdrop) + 6;
    // Entry index 2 is column 54, where the first name began; its character byte sits at cell 80 *
    // 7 + 53 of the picture.
    EXPECT_EQ(static_cast<std::uint8_t>(rig.waits[4].entry[2]), picture[2 * (80 * 7 + 53)]);
    for (const auto& w : rig.waits) EXPECT_TRUE(w.lit);
    // One fade in (before the first name) and one fade out (after the second).
    int rises = 0, falls = 0;
    const auto& log = rig.host.PaletteLog();
    // The rig's own fade-out lies before fadesBefore, and the first entry logged after it is left
    // out of both counts. Level 63 is full brightness and 0 is black.
    for (std::size_t i = fadesBefore + 1; i < log.size(); ++i) {
        rises += log[i].level == 63;
        falls += log[i].level == 0;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(falls, 1);
}

TEST(ReadName, TheSixteenthCharacterOnIsNeitherStoredNorEchoedButBackspaceStillWorks) {
    NameRig rig;
    // A to O fill the 15 places, P and Q are dropped, the backspace removes O and Z takes its
    // place.
    rig.host.TypeText(std::string("ABCDEFGHIJKLMNOPQ") + "\b" + "Z\r");
    rig.m.EnterNames();
    EXPECT_EQ(rig.m.state.rightName, "ABCDEFGHIJKLMNZ");
    EXPECT_EQ(rig.At(54, 8, 15), "ABCDEFGHIJKLMNZ");
    const std::uint8_t* picture = screen::ScreenImage(match::kNameBackdrop) + 6;
    EXPECT_EQ(rig.Char(69, 8), picture[2 * (80 * 7 + 68)]) << "the sixteenth was never echoed";
}

TEST(ReadName, BackspaceBlanksTheLastCellInWhiteAndDoesNothingOnAnEmptyName) {
    NameRig rig;
    rig.host.TypeText("\b\bAB\b\r");
    rig.m.EnterNames();
    EXPECT_EQ(rig.m.state.rightName, "A");
    EXPECT_EQ(rig.At(54, 8, 2), "A ");
    EXPECT_EQ(rig.Attr(55, 8), 0x7F);
    // Had the first two backspaces moved the cursor, they would have blanked columns 53 and 52.
    EXPECT_EQ(rig.At(52, 8, 2), ": ") << "the backspaces on the empty name did not erase the prompt";
}

TEST(ReadName, ExtendedKeysGiveTwoCharactersAndEscAndControlCodesAreKept) {
    NameRig rig;
    rig.host.Type({0, 72});  // up arrow: 0 then 72
    rig.host.TypeText(
        "\x1b"
        "a\r");
    rig.m.EnterNames();
    // The explicit length 4 keeps the leading zero from ending the string, and the literal is
    // split because \x1ba would read as one hex escape.
    EXPECT_EQ(rig.m.state.rightName, std::string("\0H\x1b"
                                                 "a",
                                                 4));
    EXPECT_EQ(rig.Char(54, 8), 0);
    EXPECT_EQ(rig.Char(55, 8), 72);
    EXPECT_EQ(rig.Char(56, 8), 27) << "echoed as its glyph";
}

TEST(ReadName, EnterAtOnceGivesAnEmptyName) {
    NameRig rig;
    rig.m.state.rightName = "old";
    rig.host.TypeText("\r");
    rig.m.EnterNames();
    EXPECT_EQ(rig.m.state.rightName, "");
}
