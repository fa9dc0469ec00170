/*
 * Checks the animated "Press any key" prompt twice over: the frames as computed by DrawnFrame, and
 * the same frames as they appear on the screen of a rig with virtual time. The rig takes a picture
 * of the prompt's cells at each sleep, so a picture stands for one frame of 120 ms. One table of
 * expected frames serves both checks. Keys are either queued before the prompt starts or typed at
 * a set time, which fixes how many frames are shown.
 */
#include <gtest/gtest.h>

#include "prompt/continue_prompt.h"
#include "tests/support/test_rig.h"

namespace {

// a, b, c for the three colours, '.' for an unlit cell.
std::string Pattern(const std::uint8_t* colours, int c1, int c2, int c3) {
    std::string s;
    for (int k = 0; k < prompt::kPromptLength; ++k) {
        const int c = colours[k];
        // Black is tested first, so a cell of colour 0 is a dot even if one of the three colours
        // is 0 too. A question mark shows a colour that should not be there.
        s += c == 0 ? '.' : c == c1 ? 'a' : c == c2 ? 'b' : c == c3 ? 'c' : '?';
    }
    return s;
}

struct PromptRig : Rig {
    std::vector<std::string> frames;  // what row 25 from column 30 shows during each wait
    PromptRig() {
        // The hook keeps a pointer to this rig, so the rig must stay where it was built.
        host.onSleep = [this](host::HeadlessHost&, std::uint32_t) {
            std::uint8_t colours[prompt::kPromptLength];
            for (int k = 0; k < prompt::kPromptLength; ++k) {
                const std::uint8_t attr = Attr(30 + k, 25);
                EXPECT_EQ(attr >> 4, 0) << "background stays black";
                colours[k] = attr & 15;
            }
            frames.push_back(Pattern(colours, 2, 3, 14));
        };
    }
    void Run() { prompt::ContinuePrompt(console, 2, 3, 14, 30, 25); }
};

// Frames count from 1. The band abcccccba has nine cells; going right its left edge is at frame -
// 9, so frame 25 puts it at cell 16 and frame 34 past the end. Coming back the edge is at 59 -
// frame: cell 15 in frame 44, and out of sight at frame 68. Frame 69 is one more dark frame before
// the cycle repeats.
const std::pair<int, const char*> kFrames[] = {
    {1, "a........................"},  {3, "cba......................"},  {8, "bcccccba................."},
    {9, "abcccccba................"},  {25, "................abcccccba"}, {30, ".....................abcc"},
    {34, "........................."}, {44, "...............abcccccba."}, {61, "cccccba.................."},
    {68, "........................."}, {69, "........................."},
};

}  // namespace

TEST(ContinuePrompt, FramesOfTheCycle) {
    for (const auto& [frame, expected] : kFrames)
        EXPECT_EQ(Pattern(prompt::DrawnFrame(frame, 2, 3, 14).colour, 2, 3, 14), expected) << "frame " << frame;
}

TEST(ContinuePrompt, TheScreenShowsEachFrameDuringItsWaitAndTheCycleRepeats) {
    PromptRig rig;
    // Two cycles are 138 frames of 120000 microseconds. The key comes 1000 microseconds into the
    // next wait, which makes 139 pictures.
    rig.host.TypeAt(120000ull * 69 * 2 + 1000, host::CharKey('x'));  // after two full cycles
    rig.Run();
    ASSERT_EQ(rig.frames.size(), 69u * 2 + 1);
    for (const auto& [frame, expected] : kFrames) {
        EXPECT_EQ(rig.frames[frame - 1], expected) << "frame " << frame;
        EXPECT_EQ(rig.frames[69 + frame - 1], expected) << "second cycle, frame " << frame;
    }
    // The text is there, in black on black.
    EXPECT_EQ(rig.host.RowText(25).substr(29, 25), "Press any key to continue");
    for (int k = 0; k < 25; ++k) EXPECT_EQ(rig.Attr(30 + k, 25), 0x00);
    EXPECT_EQ(rig.console.Attribute(), 0x00);
    // The cursor stands just behind the text: column 30 + 25. Columns count from 1 here, while the
    // substr above counts from 0.
    EXPECT_EQ(rig.Cursor(), std::make_pair(55, 25));
    EXPECT_FALSE(rig.machine.CursorVisible());
}

TEST(ContinuePrompt, KeyHandling) {
    struct Case {
        const char* what;
        std::vector<pc::KeyEvent> keys;
        std::uint64_t expectedUs;
        std::size_t keysLeft;
    };
    const Case cases[] = {
        {"an ordinary key ends it after one frame", {host::CharKey('x')}, 120000, 0},
        {"an extended key takes one frame more and leaves nothing", {Extended(pc::scan::kRight)}, 240000, 0},
        {"of two quick keys only the first is read", {host::CharKey('x'), host::CharKey('y')}, 120000, 1},
    };
    for (const auto& c : cases) {
        PromptRig rig;
        for (const auto& key : c.keys) rig.machine.PushKey(key);
        rig.Run();
        EXPECT_EQ(rig.host.NowUs(), c.expectedUs) << c.what;
        EXPECT_EQ(rig.machine.QueuedKeyCount(), c.keysLeft) << c.what;
        EXPECT_EQ(rig.frames.front(), "a........................") << c.what;
    }
}

TEST(ContinuePrompt, ReplacesWhateverLayUnderIt) {
    Rig rig;
    // Fills the screen with a background other than black, so that cells the prompt did not write
    // can be told apart.
    rig.console.SetBackground(7);
    rig.console.ClearScreen();
    rig.machine.PushKey(host::CharKey(' '));
    prompt::ContinuePrompt(rig.console, 0, 0, 0, 16, 20);  // all colours 0: never seen, still waits
    for (int k = 0; k < 25; ++k) EXPECT_EQ(rig.Attr(16 + k, 20), 0x00);
    // The prompt covers columns 16 to 40; the cells on either side, 15 and 41, must keep the old
    // attribute.
    EXPECT_EQ(rig.Attr(15, 20), 0x77);
    EXPECT_EQ(rig.Attr(41, 20), 0x77);
}
