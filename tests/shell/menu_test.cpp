/*
 * Tests the shell's menu and its keys by calling single methods instead of running the program.
 * The methods work together through shared state, the menu's labels and cursor, the last key and
 * the flags of the hidden word, which the tests set and read directly. One MainMenuKey call reads
 * on while the letters fit the hidden word, and ends at a key that breaks it or after the picture
 * has been dismissed.
 */
#include <gtest/gtest.h>

#include "shell/hidden_inputs.h"
#include "shell/shell.h"
#include "tests/support/test_rig.h"

namespace {

// The host and the shell are built on the machine, and members are constructed in the order they
// are declared, so the machine must come first.
struct MenuRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    shell::Shell shell{machine};
    MenuRig() { shell.SetMenu("play", "options", "opponents", "credits", "quit", 1, 5); }
    void Key(pc::KeyEvent key) { host.Type(key); }
};

}  // namespace

TEST(MenuList, CursorWrapsAndOnlyUpAndDownMoveIt) {
    struct Case {
        int first, last, cursor;
        std::uint8_t key;
        int expected;
    };
    // 72 and 80 are the scan codes of Up and Down and also the characters H and P. By the time the
    // cursor moves the two cannot be told apart, so capital H on item 3 gives 2, while small h
    // does nothing.
    const Case cases[] = {
        {1, 5, 1, 72, 5},  {1, 5, 5, 80, 1},  {1, 5, 3, 72, 2}, {1, 5, 3, 80, 4}, {1, 4, 1, 72, 4},
        {1, 4, 4, 80, 1},  // the gallery wraps between 1 and 4
        {1, 5, 3, 'H', 2}, {1, 5, 3, 'P', 4}, {1, 5, 3, 13, 3}, {1, 5, 3, 75, 3}, {1, 5, 3, 'h', 3},
    };
    for (const auto& c : cases) {
        MenuRig rig;
        rig.shell.Menu().cursor = static_cast<std::int16_t>(c.cursor);
        // MoveMenuCursor works on the key stored in the state, so no key has to be queued.
        rig.shell.State().lastKey = c.key;
        rig.shell.MoveMenuCursor(c.first, c.last);
        EXPECT_EQ(rig.shell.Menu().cursor, c.expected) << "cursor " << c.cursor << " key " << int(c.key);
    }
}

TEST(MenuList, DrawMenuWritesLabelsAsTheyStand) {
    MenuRig rig;
    rig.shell.SetMenu("next", "previous", "info", "back", "", 1, 4);
    rig.shell.Menu().cursor = 2;
    // Every cell is 0x07 to begin with, so a cell that the menu colours beyond its labels stands
    // out.
    rig.shell.Console().SetBackground(0);
    rig.shell.Console().ClearScreen();
    rig.shell.DrawMenu();
    const int rows[] = {3, 8, 14, 20};
    const char* labels[] = {"next", "previous", "info", "back"};
    for (int i = 0; i < 4; ++i) {
        const std::string label = labels[i];
        EXPECT_EQ(rig.host.RowText(rows[i]).substr(70, label.size()), label);
        // The cursor counts from 1 and i from 0, so cursor 2 is i == 1, the one label in 0x7F.
        EXPECT_EQ(rig.host.AttributeAt(71, rows[i]), i == 1 ? 0x7F : 0x70);
        EXPECT_EQ(rig.host.AttributeAt(71 + static_cast<int>(label.size()), rows[i]), 0x07) << "no padding";
    }
    EXPECT_EQ(rig.host.AttributeAt(71, 23), 0x07) << "an empty label writes nothing";
    // The menu does not put back the colours it found: they were 0x07 and are now those of a plain
    // label.
    EXPECT_EQ(rig.shell.Console().Attribute(), 0x70);
}

TEST(MenuList, WaitKeySkipsTheZeroOfAnExtendedKey) {
    MenuRig rig;
    rig.Key(Extended(pc::scan::kDown));
    // One call covers both reads of an extended key: the zero is dropped and the scan code kept.
    rig.shell.WaitKey();
    EXPECT_EQ(rig.shell.State().lastKey, pc::scan::kDown);
}

TEST(MainMenuKey, HiddenWordRules) {
    struct Case {
        const char* what;
        std::vector<pc::KeyEvent> keys;
        std::uint8_t lastKey;
        bool seen;
        std::size_t keysLeft;
    };
    const auto text = [](const std::string& s) {
        std::vector<pc::KeyEvent> keys;
        for (char c : s) keys.push_back(host::CharKey(static_cast<std::uint8_t>(c)));
        return keys;
    };
    const auto with = [](std::vector<pc::KeyEvent> keys, pc::KeyEvent more) {
        keys.push_back(more);
        return keys;
    };
    // With KAZOO the call ends at the capital K and leaves four keys unread. With kaz and Down the
    // three letters fit and are used up, then Down breaks the try and becomes the last key.
    const Case cases[] = {
        {"an ordinary key returns at once", text("x"), 'x', false, 0},
        {"letters then Down: Down ends the call", with(text("kaz"), Extended(pc::scan::kDown)), pc::scan::kDown, false,
         0},
        {"letters then Enter still chooses", with(text("ka"), host::CharKey(pc::chr::kEnter)), pc::chr::kEnter, false,
         0},
        {"a broken try returns the breaking letter", text("kax"), 'x', false, 0},
        {"capitals do not count", text("KAZOO"), 'K', false, 4},
        {"the whole word shows the picture", with(text("kazoo"), host::CharKey(' ')), 'o', true, 0},
        {"an arrow dismissing the picture stays buffered", with(text("kazoo"), Extended(pc::scan::kUp)), 'o', true, 0},
    };
    for (const auto& c : cases) {
        MenuRig rig;
        // The keys go straight into the machine's buffer and not through the host's script, so
        // what a call leaves unread can be counted.
        for (const auto& key : c.keys) rig.machine.PushKey(key);
        rig.shell.MainMenuKey();
        EXPECT_EQ(rig.shell.State().lastKey, c.lastKey) << c.what;
        EXPECT_EQ(rig.shell.State().hiddenWordSeen, c.seen) << c.what;
        // The fade-in is asked for exactly when the picture was shown, so both flags have the same
        // expected value.
        EXPECT_EQ(rig.shell.State().fadeInPending, c.seen) << c.what;
        // An arrow that dismissed the picture gives 0 here too: its event has left the queue, and
        // only its scan code is still to be read.
        EXPECT_EQ(rig.machine.QueuedKeyCount(), c.keysLeft) << c.what;
    }
}

TEST(MainMenuKey, ArrowUsedToDismissThePictureMovesTheCursorNext) {
    MenuRig rig;
    for (char c : std::string("kazoo")) rig.machine.PushKey(host::CharKey(static_cast<std::uint8_t>(c)));
    // Only the zero of this key goes to dismissing the picture; its scan code comes out of the
    // next call as if Down had just been pressed.
    rig.machine.PushKey(Extended(pc::scan::kDown));
    rig.shell.MainMenuKey();
    ASSERT_TRUE(rig.shell.State().hiddenWordSeen);
    rig.shell.State().hiddenWordSeen = false;
    rig.shell.MainMenuKey();  // the scan code is still pending
    EXPECT_EQ(rig.shell.State().lastKey, pc::scan::kDown);
}

TEST(MainMenuKey, ZeroByteRestartsTheWord) {
    // "ka", then the first half of an extended key, then the rest: no picture.
    MenuRig rig;
    for (char c : std::string("ka")) rig.machine.PushKey(host::CharKey(static_cast<std::uint8_t>(c)));
    // F1 is read as a zero and then its scan code. The zero fits no letter, so the two matched
    // letters are forgotten, and the call goes on to return the scan code.
    rig.machine.PushKey(Extended(pc::scan::kF1));
    rig.shell.MainMenuKey();
    EXPECT_EQ(rig.shell.State().lastKey, pc::scan::kF1);
    EXPECT_FALSE(rig.shell.State().hiddenWordSeen);
}

TEST(MainMenuKey, BrokenTryThenWholeWordAgain) {
    MenuRig rig;
    for (char c : std::string("kaxzoo")) rig.machine.PushKey(host::CharKey(static_cast<std::uint8_t>(c)));
    // "kax" breaks; "zoo" are three more calls' first keys, none the word.
    for (int call = 0; call < 4; ++call) {
        rig.shell.MainMenuKey();
        EXPECT_FALSE(rig.shell.State().hiddenWordSeen);
    }
    // The buffer is empty by now and nothing of the broken try is kept, so the word must be typed
    // from its first letter.
    for (char c : std::string("kazoo")) rig.machine.PushKey(host::CharKey(static_cast<std::uint8_t>(c)));
    // The picture waits for a key, so the word needs one more key after it for the call to return.
    rig.machine.PushKey(host::CharKey(' '));
    rig.shell.MainMenuKey();
    EXPECT_TRUE(rig.shell.State().hiddenWordSeen);
}
