// Whole match calls on the headless host, played by a ScreenPlayer that reads
// the screen and types what a person would.
#include "match/opponent_roster.h"
#include "pc/keys.h"
#include "tests/support/screen_player.h"

using namespace testing_match;

namespace {

// Plays matches from the first name prompt to the last answer and checks what the player saw. The
// ScreenPlayer attached to the host answers prompts, steers the paddles and logs what it meets as
// text entries such as rally:left|right|score|score. A test sets the player's names, steering and
// answers first, then calls Run, which returns when the match ends, and last compares the log, the
// match state and the screen. Two tests at the end skip the player and drive PlayRound and
// QuitDialog through the host's own hooks.
struct FlowRig : MatchRig {
    ScreenPlayer player{host};
    explicit FlowRig(bool one = true, int rounds = 3) : MatchRig(one) {
        m.config.rounds = static_cast<std::int16_t>(rounds);
    }
    // As the shell calls it: the screen faded out first.
    void Run() {
        fader.FadeOut();
        m.Run();
    }
    // Entries have the form kind:text, except those without text, such as dialog, which are just
    // the kind. Matching with the colon keeps one kind from catching a longer one that starts the
    // same way.
    std::vector<std::string> Entries(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : player.log)
            if (e.rfind(kind + ":", 0) == 0 || e == kind) out.push_back(e);
        return out;
    }
    // Compares characters only, not attributes, for columns from and to inclusive, both counted
    // from 1. The cells begin 6 bytes into the image; row 6, column 1 is at byte 2 * 400 = 800
    // after that.
    bool RowShowsPicture(int picture, int row, int from, int to) const {
        const std::uint8_t* cells = screen::ScreenImage(picture) + 6;
        for (int c = from; c <= to; ++c)
            if (Char(c, row) != cells[2 * (80 * (row - 1) + c - 1)]) return false;
        return true;
    }
};

// Columns 30 to 54 of the bottom row, where a prompt lies over the picture, so a comparison with
// the plain picture has to leave them out.
bool PromptCell(int column, int row) { return row == 25 && column >= 30 && column < 55; }
// The caption "Your opponent is:" is 17 characters long and covers the first 17 columns of row 1.
bool CaptionOrPromptCell(int column, int row) { return PromptCell(column, row) || (row == 1 && column <= 17); }

}  // namespace

TEST(MatchFlow, AOnePlayerMatchOfThreeRoundsRunsToTheResultAndEndsOnN) {
    FlowRig rig(true, 3);
    rig.player.names = {"Ann"};
    // The right paddle loses in every rally, so the computer wins all three rounds.
    rig.player.rightSteer = [](int) { return Steer::Lose; };
    rig.Run();
    const std::vector<std::string> expected = {
        "name:Enter Your Name",
        "prompt:Your opponent is:",
        "rally:Sir Lumpy Kettle|Ann|0|0",
        "announce:The Computer Wins This Round!|Prepare For Round 2",
        "announce:The Computer Wins This Round!|Prepare For Round 3",
        "result:The Computer Wins!|Would you like to play again?",
    };
    // Keeps everything but rallies, plus the first rally, which arrives when the name and the
    // prompt are already in. The scores in later rally entries depend on how long the play lasted,
    // so those are only counted below.
    std::vector<std::string> seen;
    for (const auto& e : rig.player.log)
        if (e.rfind("rally:", 0) != 0 || seen.size() == 2) seen.push_back(e);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(rig.Entries("rally").size(), 3u);
    EXPECT_EQ(rig.m.state.roundsPlayed, 3);
    EXPECT_EQ(rig.m.state.rightScore, 0);
    // Three wins at 15 points make 45; the computer's own returns may add more. The right side
    // never returned the ball and stays at 0.
    EXPECT_GE(rig.m.state.leftScore, 45);
    EXPECT_TRUE(rig.m.state.matchOver);
    // The result stays on the lit screen, white on light grey.
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_EQ(rig.At(8, 6, 18), "The Computer Wins!");
    EXPECT_EQ(rig.Attr(8, 6), 0x7F);
    EXPECT_EQ(rig.At(5, 9, 7), "[Y/N]: ");
    // Every rally frame waited frameDelay.
    ASSERT_FALSE(rig.player.rallyWaitsUs.empty());
    for (const auto w : rig.player.rallyWaitsUs) ASSERT_EQ(w, 150000u);
}

// The ball is sent straight at the player who is to miss, so nobody returns it and no extra points
// spoil the tie. Each player gets exactly 15 for one won rally.
TEST(MatchFlow, ATwoPlayerTieShowsOnlyTheReplayQuestion) {
    FlowRig rig(false, 2);
    rig.player.names = {"Ann", "Bob"};
    // Rally 1 goes to the left player, who misses; rally 2 to the right one, who misses.
    rig.player.onRallyStart = [&rig](int rally) { rig.Ball(40, 12, rally == 0 ? -1 : 1, 1); };
    rig.player.leftSteer = [](int rally) { return rally == 0 ? Steer::Lose : Steer::Win; };
    rig.player.rightSteer = [](int rally) { return rally == 0 ? Steer::Win : Steer::Lose; };
    rig.Run();
    const std::vector<std::string> expected = {
        "name:Enter Player ONEs Name", "name:Enter Player TWOs Name",
        "rally:Ann|Bob|0|0",           "announce:Bob/Wins This Round!|Prepare For Round 2",
        "rally:Ann|Bob|0|15",          "result:|Would you like to play again?",
    };
    EXPECT_EQ(rig.player.log, expected);
    EXPECT_EQ(rig.m.state.leftScore, 15);
    EXPECT_EQ(rig.m.state.rightScore, 15);
    // A tie leaves the first part of the result entry empty, and row 6 must then still show the
    // bare backdrop.
    EXPECT_TRUE(rig.RowShowsPicture(match::kResultBackdrop, 6, 1, 80)) << "no result line";
    EXPECT_EQ(rig.At(5, 9, 7), "[Y/N]: ");
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_EQ(rig.player.untidyFadeIns, 0);
}

TEST(MatchFlow, TwoPlayerResultsNameTheWinner) {
    FlowRig rig(false, 1);
    rig.player.names = {"Ann", "Bob"};
    rig.player.onRallyStart = [&rig](int) { rig.Ball(40, 12, -1, 1); };
    rig.player.leftSteer = [](int) { return Steer::Lose; };
    rig.Run();
    EXPECT_EQ(rig.Entries("result"), std::vector<std::string>{"result:Bob Wins|Would you like to play again?"});
    EXPECT_EQ(rig.Attr(5, 6), 0x7F);
}

TEST(MatchFlow, AWinAndNBringInTheNextOpponentWithItsPortrait) {
    FlowRig rig(true, 1);
    std::vector<std::pair<int, bool>> portraits;  // opponent, shown over its picture
    rig.player.onPrompt = [&](const pc::CellMemory& cells) {
        const int index = rig.m.state.opponentIndex;
        // opponentIndex counts from 1, the roster from 0.
        const int picture = match::Opponents()[index - 1].portrait;
        portraits.push_back({index, ShowsPicture(cells, picture, CaptionOrPromptCell)});
        EXPECT_EQ(rig.Attr(1, 1), 0x0F);
    };
    // Esc in the second rally, number 1 counting from 0, stops the climb after one change of
    // opponent.
    rig.player.escAtFrame = 5;
    rig.player.escInRally = 1;
    rig.Run();
    const std::vector<std::string> expected = {
        "name:Enter Your Name",
        "prompt:Your opponent is:",
        "rally:Sir Lumpy Kettle|Ann|0|0",
        "result:You Win!|[P]lay Again [N]ext Opponent",
        "prompt:Your opponent is:",
        "rally:Blister Muffinry|Ann|0|0",
        "dialog",
    };
    EXPECT_EQ(rig.player.log, expected);
    EXPECT_EQ(portraits, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    // The second opponent's threshold has replaced the first one's 65.
    EXPECT_EQ(rig.m.config.errorThreshold, 60);
    // The new match starts its own count, and a rally broken off by quitting is not added to it.
    EXPECT_EQ(rig.m.state.roundsPlayed, 0);
}

TEST(MatchFlow, BeatingAllTenOpponentsEndsOnTheClosingPicture) {
    FlowRig rig(true, 1);
    rig.m.config.frameDelay = 10;
    // Questions that start with a bracket come after a win and get n for the next opponent; the
    // one after a loss gets y for another try. The climb thus reaches the end even if some matches
    // are lost.
    rig.player.answer = [](const std::string&, const std::string& q) { return q[0] == '[' ? 'n' : 'y'; };
    bool closingShown = false;
    rig.player.onPrompt = [&](const pc::CellMemory& cells) {
        // matchOver tells the closing picture's prompt from the portrait prompts, which come while
        // the match is still going on.
        if (rig.m.state.matchOver) closingShown = ShowsPicture(cells, match::kLadderEndPicture, PromptCell);
    };
    rig.Run();
    std::vector<std::string> opponents;
    for (const auto& e : rig.Entries("rally")) {
        // Takes the left player's name, which follows the six characters of "rally:" and ends at
        // the first bar. For "rally:Sir Lumpy Kettle|Ann" the bar is at 22, giving 16 characters.
        const std::string name = e.substr(6, e.find('|') - 6);
        // Replays against the same opponent follow one another and count once, so the list can be
        // compared with the roster.
        if (opponents.empty() || opponents.back() != name) opponents.push_back(name);
    }
    std::vector<std::string> roster;
    for (const auto& o : match::Opponents()) roster.push_back(o.name);
    EXPECT_EQ(opponents, roster);
    EXPECT_EQ(rig.Entries("result").back(), "result:You Win!|[P]lay Again [N]ext Opponent");
    // Ten portraits and the closing picture.
    EXPECT_EQ(rig.Entries("prompt").size(), 11u);
    EXPECT_TRUE(closingShown);
    EXPECT_EQ(rig.m.state.opponentIndex, 10);
    EXPECT_EQ(rig.m.config.errorThreshold, 2);
    EXPECT_TRUE(rig.m.state.matchOver);
    EXPECT_TRUE(Lit(rig.machine)) << "the shell fades the closing picture out";
}

TEST(MatchFlow, EscAndQuitEndTheMatchAtOnce) {
    FlowRig rig(true, 3);
    rig.player.escAtFrame = 10;
    rig.Run();
    EXPECT_EQ(rig.player.log.back(), "dialog");
    EXPECT_TRUE(rig.Entries("result").empty());
    EXPECT_EQ(rig.m.state.roundsPlayed, 0);
    EXPECT_EQ(rig.At(9, 7, 4), "quit");
    EXPECT_EQ(rig.Attr(9, 7), 0x7F);
    EXPECT_EQ(rig.Attr(19, 7), 0x70);
    EXPECT_TRUE(Lit(rig.machine));
    // A key left in the queue would be read by whatever asks for the next one after the match.
    EXPECT_EQ(rig.machine.QueuedKeyCount(), 0u);
}

TEST(MatchFlow, EscAndContinueGoOnWithTheRallyToTheEnd) {
    FlowRig rig(true, 1);
    rig.player.escAtFrame = 10;
    // Limits Esc to the first rally, which is also the one that must then run on to its result.
    rig.player.escInRally = 0;
    rig.player.dialogAnswers = {'c'};
    rig.player.rightSteer = [](int) { return Steer::Lose; };
    rig.Run();
    EXPECT_EQ(rig.Entries("dialog").size(), 1u);
    EXPECT_EQ(rig.Entries("result"),
              std::vector<std::string>{"result:The Computer Wins!|Would you like to play again?"});
    EXPECT_EQ(rig.m.state.roundsPlayed, 1);
}

TEST(MatchFlow, ReplaysWithPAndYKeepTheNamesAndTheOpponent) {
    FlowRig rig(true, 1);
    rig.player.names = {"Dee"};
    rig.player.rightSteer = [](int rally) { return rally == 0 ? Steer::Win : Steer::Lose; };
    int answers = 0;
    // One letter per question: p after the win, y after the first loss, n to end. The names and
    // the portrait prompt appear only once in the log below, and each rally starts again at 0|0.
    rig.player.answer = [&](const std::string&, const std::string&) { return "pyn"[answers++]; };
    rig.Run();
    const std::vector<std::string> expected = {
        "name:Enter Your Name",           "prompt:Your opponent is:",
        "rally:Sir Lumpy Kettle|Dee|0|0", "result:You Win!|[P]lay Again [N]ext Opponent",
        "rally:Sir Lumpy Kettle|Dee|0|0", "result:The Computer Wins!|Would you like to play again?",
        "rally:Sir Lumpy Kettle|Dee|0|0", "result:The Computer Wins!|Would you like to play again?",
    };
    EXPECT_EQ(rig.player.log, expected);
    EXPECT_EQ(rig.player.untidyFadeIns, 0);
}

TEST(MatchFlow, OnlyTheTwoAnswerLettersCountInEitherCase) {
    FlowRig rig(true, 1);
    rig.player.rightSteer = [](int) { return Steer::Lose; };
    int answers = 0;
    // Y is no answer to "[P]lay Again..." and P none to "[Y/N]"; both are ignored like any other key.
    rig.player.answer = [&](const std::string&, const std::string&) { return "pxN"[answers++]; };
    rig.Run();
    EXPECT_EQ(rig.Entries("result").size(), 3u) << "the same question, asked of three keys";
    EXPECT_EQ(rig.Entries("rally").size(), 1u);
    EXPECT_TRUE(rig.m.state.matchOver);
}

TEST(MatchFlow, TheNextCallAsksTheNamesAgainAndStartsAtTheFirstOpponent) {
    FlowRig rig(true, 1);
    rig.player.names = {"Eve", "Fay"};
    rig.player.escAtFrame = 5;
    rig.player.escInRally = 1;
    rig.Run();
    // The first match has to have moved on to opponent 2, or the return to the first one would
    // prove nothing.
    ASSERT_EQ(rig.m.state.opponentIndex, 2);
    rig.player.log.clear();
    // The player counts rallies across matches; without the reset, Esc would not come in the new
    // match's first rally.
    rig.player.rallies = 0;
    rig.player.escInRally = 0;
    // A new Match gets the used config, whose threshold still belongs to the second opponent, and
    // must bring it back to 65 itself. It runs on the same console, so the same player serves it,
    // now typing the second name.
    match::Match second(rig.console, rig.fader, rig.m.config);
    rig.fader.FadeOut();
    second.Run();
    const std::vector<std::string> expected = {
        "name:Enter Your Name",
        "prompt:Your opponent is:",
        "rally:Sir Lumpy Kettle|Fay|0|0",
        "dialog",
    };
    EXPECT_EQ(rig.player.log, expected);
    EXPECT_EQ(second.state.opponentIndex, 1);
    EXPECT_EQ(second.config.errorThreshold, 65);
}

class FewRounds : public ::testing::TestWithParam<int> {};

// Chosen behaviour: a round count below 1 plays single-round matches, each
// ending on its result like a one-round match.
TEST_P(FewRounds, ARoundCountBelowOnePlaysOneRoundAndEndsOnTheLitResult) {
    FlowRig rig(true, GetParam());
    rig.player.rightSteer = [](int) { return Steer::Lose; };
    int answers = 0;
    // The y starts a second match and the n ends it, which gives the two results and two rallies
    // below. roundsPlayed is still 1 because the replay starts the count afresh.
    rig.player.answer = [&](const std::string&, const std::string&) { return "yn"[answers++]; };
    rig.Run();
    EXPECT_TRUE(rig.Entries("announce").empty());
    EXPECT_EQ(rig.Entries("result").size(), 2u);
    EXPECT_EQ(rig.Entries("rally").size(), 2u);
    EXPECT_EQ(rig.m.state.roundsPlayed, 1);
    EXPECT_TRUE(Lit(rig.machine));
    EXPECT_EQ(rig.At(8, 6, 18), "The Computer Wins!");
}

INSTANTIATE_TEST_SUITE_P(Counts, FewRounds, ::testing::Values(0, -5, -999));

TEST(MatchFlow, TheRoundsPointsShowOnTheScoreLineDuringTheFadeOutToTheBackdrop) {
    MatchRig rig;
    rig.m.config.rounds = 1;
    rig.m.state.leftName = "Kettle";
    rig.m.rally.rightTop = 3;
    // The right paddle covers rows 3 to 6, so nothing stops the ball on row 12 and the left side
    // scores 15.
    rig.Ball(79, 12, 1, 1);  // into the right goal at once
    bool seen = false;
    rig.host.onSleep = [&](host::HeadlessHost& h, std::uint32_t) {
        // White's red component is 63 at full brightness, so 62 is the first step of the fade to
        // black. Only the first sight of it counts, because a later fade can pass 62 with another
        // screen showing.
        if (!seen && h.Machine().Dac().Entry(63).red == 62) {
            seen = true;
            EXPECT_EQ(Text(h, 21, 1, 2), "15");
        }
    };
    // Answers the question after the round, without which PlayRound would not return.
    rig.host.onKeyWait = [](host::HeadlessHost& h) { h.Machine().PushKey(host::CharKey('n')); };
    rig.m.PlayRound();
    // Without this the test would pass even if the fade step never came and the score was never
    // looked at.
    EXPECT_TRUE(seen);
}

struct DialogCase {
    std::vector<pc::KeyEvent> keys;  // before the Enter
    bool quit;
};

// The keys as the player would name them, then what Enter picks.
void PrintTo(const DialogCase& c, std::ostream* os) {
    // Joins the keys and the outcome into a readable case name, such as Right_Left_Enter_quits.
    // Arrow keys carry no character, so they are told apart by scan code.
    for (const pc::KeyEvent& k : c.keys) {
        if (k.charCode >= 'A' && k.charCode <= 'z') {
            *os << k.charCode << "_";
        } else if (k.charCode == pc::chr::kEsc) {
            *os << "Esc_";
        } else {
            *os << (k.scanCode == pc::scan::kRight  ? "Right"
                    : k.scanCode == pc::scan::kLeft ? "Left"
                    : k.scanCode == pc::scan::kUp   ? "Up"
                                                    : "Scan")
                << "_";
        }
    }
    *os << (c.quit ? "Enter_quits" : "Enter_continues");
}

class QuitDialogKeys : public ::testing::TestWithParam<DialogCase> {};

TEST_P(QuitDialogKeys, RightSelectsContinueLeftTogglesAndOtherKeysAreIgnored) {
    const DialogCase& c = GetParam();
    MatchRig rig;
    // Draws the field, which the dialog then covers and has to put back if play goes on.
    rig.m.StartRally();
    std::vector<std::pair<int, int>> words;  // attributes of "quit" and "continue" at each key wait
    // Records the highlight before each key is read, so the first entry shows the dialog as it
    // opened and the last shows the choice that Enter takes.
    rig.host.onKeyWait = [&](host::HeadlessHost& h) { words.push_back({h.AttributeAt(9, 7), h.AttributeAt(19, 7)}); };
    // The keys must be lined up before the call, because QuitDialog does not return until Enter
    // arrives.
    for (const auto& k : c.keys) rig.host.Type(k);
    rig.host.Type(host::CharKey(pc::chr::kEnter));
    EXPECT_EQ(rig.m.QuitDialog(), c.quit);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), std::make_pair(0x7F, 0x70)) << "quit is selected at first";
    EXPECT_EQ(words.back(), c.quit ? std::make_pair(0x7F, 0x70) : std::make_pair(0x70, 0x7F));
    // Choosing quit both returns true and marks the match as over; continuing leaves the mark
    // unset.
    EXPECT_EQ(rig.m.state.matchOver, c.quit);
    EXPECT_TRUE(Lit(rig.machine));
    if (!c.quit) {
        EXPECT_EQ(rig.Char(40, 2), 223) << "the field is back";
    }
}

const pc::KeyEvent kRight{pc::chr::kNone, pc::scan::kRight}, kLeft{pc::chr::kNone, pc::scan::kLeft},
    kUp{pc::chr::kNone, pc::scan::kUp};

// Right always lands on continue, so two presses stay there, while two presses of Left come back
// to quit. The letters M and K act like Right and Left, whose scan codes have the same values as
// these characters. K, Left, Left makes three toggles and ends on continue; were K ignored, it
// would end on quit.
INSTANTIATE_TEST_SUITE_P(Arrows, QuitDialogKeys,
                         ::testing::Values(DialogCase{{}, true}, DialogCase{{kRight}, false},
                                           DialogCase{{kRight, kRight}, false}, DialogCase{{kLeft}, false},
                                           DialogCase{{kLeft, kLeft}, true}, DialogCase{{kRight, kLeft}, true},
                                           DialogCase{{host::CharKey('M')}, false},
                                           DialogCase{{host::CharKey('K'), kLeft, kLeft}, false},
                                           DialogCase{{kUp, host::CharKey('x'), host::CharKey(pc::chr::kEsc)}, true}));
